#pragma once

#include "platform/scene/Template.h"
#include "platform/ui/controls/Selectable.h"

namespace tq {

/// Shows one of several options on its label, and opens a list of them over everything else.
class Dropdown final : public Selectable {
public:
    std::vector<std::string> options;
    Template listTemplate;  ///< Fills the canvas with a `Button` that closes it, and holds a `ScrollView` named "List".
    Template itemTemplate;  ///< A `Button` with a label.

    /// For every change, by the player or by `setValue`.
    Signal<int> onValueChanged;

    void fields(Fields& f) override;

    int value() const { return value_; }

    /// Both keep it within the options.
    void setValue(int value);
    void setValueWithoutNotify(int value);

    bool isOpen() const { return static_cast<bool>(list_); }
    void open();
    void close();

    void onSubmit() override { open(); }
    bool onCancel() override;
    void onClicked(const PointerEvent& event) override;
    void refresh() override;
    void placed() override;

private:
    void onDisable() override;
    void addItem(SceneObject& parent, int index);

    int value_ = 0;
    Ref<SceneObject> list_;
};

}  // namespace tq
