#pragma once

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

#include <span>
#include <string>
#include <string_view>
#include <vector>

class AnimationSet;
class MeshRenderer;
class Model;

/// Moves the parts of the model that its object's MeshRenderer shows, in game time. It has no per-frame callback:
/// it catches up when it is told or asked something, and works out a pose only when the model is drawn.
class Animator : public Component {
public:
    static constexpr int ExecutionOrder = EngineExecutionOrder;

    /// Parameters need no declaring, and read as 0 or false until they are set.
    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    /// Blends into the state from its start, over that share of the current state's loop. It holds until the
    /// parameters come to ask for another state than they did. An unknown name is a warning.
    void CrossFade(std::string_view state, float normalizedDuration);
    /// Empty while the model has no animation set.
    std::string_view CurrentState();
    /// Loops of the current state played so far.
    float NormalizedTime();
    void SetNormalizedTime(float loops);
    void SetSpeed(float value);

    /// For each part of the model, what takes it from rest to where it is now.
    void Pose(std::span<Mat4> partMatrices);

private:
    struct Parameter {
        std::string name;
        float value = 0;
    };

    /// A state as it plays.
    struct Track {
        int state = -1;
        double loops = 0;
    };

    void Wake() override;

    bool CatchUp();
    void Advance();
    void FollowParameters();
    void Enter(int state, float fadeSeconds);
    void Bind(const Model* shown);

    std::vector<Parameter> parameters;
    float speed = 1;

    Ref<MeshRenderer> renderer;
    const Model* model = nullptr;
    const AnimationSet* set = nullptr;
    double time = 0; ///< The game time that the rest is as of.
    int wantedState = -1;
    Track current;
    Track previous;
    float fadeLength = 0;
    float fadeLeft = 0;
    std::vector<float> overlayWeights;
};
