#pragma once

#include "platform/engine/object.hpp"

namespace engine {
class FieldVisitor;
class GameObject;
}  // namespace engine
namespace ui {
class Text;
}

namespace Tutorial {

// Where a dialog bubble stands on the screen.
enum class DialogViewType { RightBottom = 0, LeftBottom = 1, TopRight = 2, TopLeft = 3 };

// Which way the marker points, chosen by how close the marked element is to the edges.
enum class MarkerOrientationType { Default = 0, UpperToDown = 1, LeftToRight = 2, RightDown = 3 };

// One dialog bubble: its text and its tap label.
struct TutorialDialogItem {
    DialogViewType ViewType = DialogViewType::RightBottom;
    engine::WeakRef<ui::Text> Text;
    engine::WeakRef<engine::GameObject> ClickLabel;
    void Fields(engine::FieldVisitor& visit);
};

// The marker's rotation (degrees about the screen's normal) for one orientation.
struct MarkerOrientation {
    MarkerOrientationType Type = MarkerOrientationType::Default;
    float Rotation = 0;
    void Fields(engine::FieldVisitor& visit);
};

}  // namespace Tutorial
