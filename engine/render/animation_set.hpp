#pragma once

#include "engine/core/math.hpp"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

class Data;
class Model;

/// How far a part is from rest; all zero is at rest.
struct PartOffset {
    enum Channel { Pitch, Yaw, Roll, X, Y, Z, Scale, Stretch, ChannelCount };

    std::array<float, ChannelCount> channels{};
};

/// Looping motions of a model's parts, and the parameters that call for each (see content/models/README.md).
class AnimationSet {
public:
    struct Test {
        enum class Kind { IsSet, IsClear, Above, Below };

        std::string parameter;
        Kind kind = Kind::IsSet;
        float limit = 0;

        bool Passes(float value) const;
    };

    struct Pace {
        std::string parameter;
        float natural = 1;
        float least = 0;
        float most = 1;
    };

    struct Move {
        std::string part;
        PartOffset::Channel channel = PartOffset::Pitch;
        float hold = 0;
        float swing = 0;
        float hop = 0;
        float spin = 0;
        float phase = 0;
        float rate = 1;

        float ValueAt(double loops) const;
    };

    struct State {
        std::string name;
        std::vector<Test> tests;
        float seconds = 1;
        float fade = 0.15f;
        std::optional<Pace> pace;
        std::vector<Move> moves;

        static State Read(const Data& data);
        /// Blends the offsets, one for each part of the model, towards this state. Parts that it does not move go
        /// towards rest, or with `onlyOwnParts` stay as they are.
        void Blend(const Model& model, double loops, float weight, bool onlyOwnParts,
                   std::span<PartOffset> offsets) const;
    };

    std::vector<State> states;
    std::vector<State> overlays;

    static AnimationSet Read(const Data& data);
};

/// For each part of the model, what takes it from rest to its offset, its ancestors' offsets included. With no offsets
/// the model is at rest.
void PoseParts(const Model& model, std::span<const PartOffset> offsets, std::span<Mat4> partMatrices);
