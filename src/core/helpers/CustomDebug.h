#pragma once

#include "platform/scene/Component.h"

namespace tq {

/// A diagnostic log in memory. In a scene without one, lines go to the engine log alone.
class CustomDebug : public Component {
public:
    enum class Type { Usual, Warning, Error };

    struct DebugLogItem {
        Type type = Type::Usual;
        std::string str;
    };

    static inline Ref<CustomDebug> instance;

    std::vector<DebugLogItem> itemList;
    bool showConsole = true;
    bool duplicateToDefaultLog = true;
    int index = 0;  ///< The item that a console would point at.

    void fields(Fields& f) override;

    static void Log(std::string_view str, Type type = Type::Usual);
    static void Log(std::string_view str, Type type, bool duplicate);

    void UpButtonTouched();
    void DownButtonTouched();

private:
    void awake() override;
};

}  // namespace tq
