#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class LineRenderer;
}  // namespace engine

namespace zuli {

// What both authoring overlays share: the line template, the copies made from it, and the
// overlay key that shows or hides them during a run.
class ToolLineSet : public engine::Component {
public:
    ToolLineSet() = default;
    ToolLineSet(const ToolLineSet& other) : engine::Component(other), LineRenderer(other.LineRenderer) {}

    // Destroys every line copy.
    void Release();
    // Shown unless hidden by the overlay key.
    bool shown() const { return shown_; }
    void SetShown(bool shown);

    engine::LineRenderer* LineRenderer = nullptr;  // the template, inactive on the screen template
    std::vector<engine::LineRenderer*> ListObj;

    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;
    void OnDestroy() override { Release(); }

protected:
    // Makes count active copies of the template with 2 points each under area.
    void MakeLines(engine::GameObject* area, int count);
    static void SetLine(engine::LineRenderer& line, engine::Vector3 from, engine::Vector3 to);

private:
    bool shown_ = true;
};

}  // namespace zuli
