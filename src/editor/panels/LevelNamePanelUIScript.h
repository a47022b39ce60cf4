#pragma once

#include "platform/scene/Component.h"

namespace tq {

class InputField;

/// Shows the name of the open level's file, and renames the file. A level that has not been saved cannot be renamed.
class LevelNamePanelUIScript : public Component {
public:
    Ref<InputField> levelNameImputField;

    void InitLevelNameText() const;
    void InputFieldOnEditEnd(const InputField& input) const;

    void fields(Fields& f) override;

private:
    void awake() override;
    void onEnable() override { InitLevelNameText(); }
};

}  // namespace tq
