#pragma once
// Lays a subtree out now instead of at the next UI pass: every content-size fitter and layout
// group in it runs, innermost first so that a fitter sees its content's new sizes, then once more
// from the top to place the children in their final sizes. For code that measures an element
// right after filling it (a list sized to its rows, a panel fitted to a text).
namespace Engine::Ui {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace Engine::Ui
