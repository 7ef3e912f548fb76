#include "engine/ui/UiBoxLayout.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiCanvas.hpp"

#include <algorithm>
#include <vector>

namespace qelmo {
namespace {

struct Child {
    RectTransform* rect;
    glm::vec2 size;       // its own size; 0 on an axis it stretches on
    glm::bvec2 stretches; // its anchors stretch it on that axis
};

struct Line {
    std::vector<Child> children;
    float fixedLength = 0.0f; // the fixed children and the gaps between all of them
    int stretching = 0;
    float thickness = 0.0f;
};

bool Stretches(const RectLayout& layout, int axis) {
    return layout.anchorMin[axis] != layout.anchorMax[axis];
}

// The layout that puts a child at `position` with `size` inside a parent `parentSize` big,
// keeping it stretched on the axes it stretches on, so it still counts as stretching the
// next time the box arranges.
RectLayout Placed(const Child& child, glm::vec2 position, glm::vec2 size, glm::vec2 parentSize) {
    RectLayout layout;
    layout.pivot = {0.0f, 0.0f};
    layout.anchoredPosition = position;
    for (int axis = 0; axis < 2; ++axis) {
        layout.anchorMin[axis] = 0.0f;
        layout.anchorMax[axis] = child.stretches[axis] ? 1.0f : 0.0f;
        layout.sizeDelta[axis] = child.stretches[axis] ? size[axis] - parentSize[axis] : size[axis];
    }
    return layout;
}

float AlignOffset(UiBoxLayout::Align align, float room) {
    switch (align) {
    case UiBoxLayout::Align::Center:
        return room / 2.0f;
    case UiBoxLayout::Align::End:
        return room;
    default:
        return 0.0f;
    }
}

} // namespace

UiBoxLayout::Axis UiBoxLayout::CurrentAxis() const {
    if (portraitAxis_ && UiCanvas::Scaling(GetWorld()).IsPortrait()) {
        return *portraitAxis_;
    }
    return axis_;
}

void UiBoxLayout::Arrange() {
    auto* own = GetGameObject().GetComponent<RectTransform>();
    if (!own) {
        return;
    }
    const int main = CurrentAxis() == Axis::Row ? 0 : 1;
    const int cross = 1 - main;
    const glm::vec2 before{padding_.left, padding_.top};
    const glm::vec2 after{padding_.right, padding_.bottom};
    const float room = own->Rect().Size()[main] - before[main] - after[main];

    // Children into lines: one line, or with wrap a new line whenever the next child would
    // run past the end (a child that stretches along the line takes a line of its own).
    std::vector<Line> lines(1);
    for (GameObject* object : GetGameObject().Children()) {
        auto* rect = object->GetComponent<RectTransform>();
        if (!rect || !object->ActiveSelf() || object->IsDestroyed()) {
            continue;
        }
        Child child{rect,
                    rect->Layout().sizeDelta,
                    {Stretches(rect->Layout(), 0), Stretches(rect->Layout(), 1)}};
        for (int axis = 0; axis < 2; ++axis) {
            if (child.stretches[axis]) {
                child.size[axis] = 0.0f;
            }
        }
        Line* line = &lines.back();
        const float gap = line->children.empty() ? 0.0f : spacing_;
        const bool full = line->stretching > 0 || child.stretches[main] ||
                          line->fixedLength + gap + child.size[main] > room + 0.5f;
        if (wrap_ && !line->children.empty() && full) {
            line = &lines.emplace_back();
        }
        line->fixedLength += (line->children.empty() ? 0.0f : spacing_) + child.size[main];
        line->stretching += child.stretches[main] ? 1 : 0;
        line->thickness = std::max(line->thickness, child.size[cross]);
        line->children.push_back(child);
    }

    // The box's own size, where it fits its content, before the children are placed in it.
    RectLayout& layout = own->Layout();
    if (fitContent_) {
        float longest = 0.0f;
        float across = 0.0f;
        for (const Line& line : lines) {
            longest = std::max(longest, line.fixedLength);
            across += line.thickness;
        }
        across += spacing_ * static_cast<float>(lines.size() - 1);
        const glm::vec2 extent =
            main == 0 ? glm::vec2{longest, across} : glm::vec2{across, longest};
        for (int axis = 0; axis < 2; ++axis) {
            // A wrapping box's length is where its lines break: it grows across only.
            const bool breaksLines = wrap_ && axis == main;
            if (!Stretches(layout, axis) && !breaksLines) {
                layout.sizeDelta[axis] = before[axis] + extent[axis] + after[axis];
            }
        }
    }
    const glm::vec2 boxSize = own->Rect().Size();
    // A single line fills the box across unless the box is as thick as its content.
    if (lines.size() == 1 && (!fitContent_ || Stretches(layout, cross))) {
        lines.front().thickness = boxSize[cross] - before[cross] - after[cross];
    }

    float lineStart = before[cross];
    for (const Line& line : lines) {
        const float share = line.stretching > 0
                                ? std::max(0.0f, (room - line.fixedLength) / line.stretching)
                                : 0.0f;
        float along = before[main];
        if (line.stretching == 0) {
            along += AlignOffset(mainAlign_, std::max(0.0f, room - line.fixedLength));
        }
        for (const Child& child : line.children) {
            glm::vec2 size = child.size;
            glm::vec2 position;
            if (child.stretches[main]) {
                size[main] = share;
            }
            position[main] = along;
            if (child.stretches[cross] || crossAlign_ == Align::Stretch) {
                size[cross] = line.thickness;
                position[cross] = lineStart;
            } else {
                position[cross] =
                    lineStart + AlignOffset(crossAlign_, line.thickness - size[cross]);
            }
            child.rect->SetLayout(Placed(child, position, size, boxSize));
            along += size[main] + spacing_;
        }
        lineStart += line.thickness + spacing_;
    }
}

} // namespace qelmo
