#include "platform/ui/layout/ShareRoom.h"

#include "platform/base/Math.h"

namespace tq {

float shareRoom(std::span<Claim> claims, float room) {
    constexpr float negligible = 1e-3f;
    for (const Claim& claim : claims)
        room -= claim.length;

    // A claim that meets its limit leaves the rest of its share to the others, in a further round.
    for (std::size_t round = 0; round < claims.size() && std::abs(room) > negligible; ++round) {
        const float toShare = room;
        const auto weight = [toShare](const Claim& claim) {
            return (toShare > 0 ? claim.length < claim.max : claim.length > claim.min) ? claim.flexibility : 0;
        };
        float total = 0;
        for (const Claim& claim : claims)
            total += weight(claim);
        if (total <= 0)
            break;
        for (Claim& claim : claims) {
            const float length = clampTo(claim.length + toShare * weight(claim) / total, claim.min, claim.max);
            room -= length - claim.length;
            claim.length = length;
        }
    }
    return std::abs(room) > negligible ? room : 0;
}

}  // namespace tq
