#pragma once

#include "platform/scene/Component.h"

namespace tq {

/// Sets the draw order of the trail on its object.
class TrailSript : public Component {
public:
    std::string SortingLayer = "Foreground";
    int SortingOrder = 0;
    bool ClearOnStart = false;

    void fields(Fields& f) override;

private:
    void start() override;
};

/// Sets the draw order of the mesh on its object.
class SetSortingLayerScript : public Component {
public:
    std::string sortinLayerName;
    int sortinLayerID = 0;  ///< The sorting order.

    void fields(Fields& f) override;

private:
    void start() override;
};

}  // namespace tq
