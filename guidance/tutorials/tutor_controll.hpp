#pragma once

#include "engine/core/object.hpp"
#include "sdk/tovask_sdk.hpp"

/// For hints about keys and the mouse: switches its object off on a mobile device.
class TutorControll : public Component {
    void Begin() override
    {
        if (TovaskSDK::Device().IsMobile())
            Owner().SetActive(false);
    }
};
