/*
 * Joins two values into one key for an unordered map, equal only when both parts are equal.
 */
#pragma once

#include <functional>
#include <unordered_map>

namespace tq {

template <class Tkey1, class Tkey2>
struct KeyPair {
    Tkey1 Key1;
    Tkey2 Key2;

    bool operator==(const KeyPair&) const = default;

    struct Hash {
        std::size_t operator()(const KeyPair& pair) const {
            // The order of the parts does not affect the hash when both have one type, so {1, 16}
            // and {16, 1} collide; equality still tells them apart.
            return std::hash<Tkey1>()(pair.Key1) ^ std::hash<Tkey2>()(pair.Key2);
        }
    };
};

/// A dictionary with two keys: `table[{1, 16}]`, `table.at({1, 16})`, `table.find({1, 16})`.
template <class Tkey1, class Tkey2, class Tvalue>
using KeyPairDictonary = std::unordered_map<KeyPair<Tkey1, Tkey2>, Tvalue, typename KeyPair<Tkey1, Tkey2>::Hash>;

}  // namespace tq
