#pragma once

#include <functional>
#include <string>
#include <vector>

struct FrameReport {
    int frames = 0;
    double updateMsMean = 0;
    double updateMsP99 = 0;
    /// Of the frames that were drawn, until the picture was finished.
    double drawMsMean = 0;
    /// The most in one frame.
    int drawCalls = 0;
    int triangles = 0;
    int objects = 0;
    double residentMb = 0;

    std::string ToJson() const;
};

/// Times frames on the machine's own clock.
class FrameMeter {
public:
    void TimeUpdate(const std::function<void()>& update);
    void TimeDraw(const std::function<void()>& draw);
    /// Starts counting afresh.
    FrameReport TakeReport();

private:
    std::vector<float> updateMs;
    std::vector<float> drawMs;
    int drawCalls = 0;
    int triangles = 0;
};

/// Of a process, by default this one, in MiB.
double ResidentMegabytes(const std::string& processId = "self");
