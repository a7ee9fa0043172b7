/*
 * Wall-clock durations of updates and draws pile up as samples until a report is taken, which sums
 * them up and empties the meter. Draw calls and triangles are kept as running peaks, whereas the
 * object count and the memory are read when the report is made.
 */
#include "tools/driver/frame_meter.hpp"

#include "engine/core/scene.hpp"
#include "engine/render/rendering.hpp"

#include <fmt/core.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <numeric>

namespace {

float Milliseconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Mean(const std::vector<float>& values)
{
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// Rearranges the caller's vector, so the order of the samples is lost. The index rounds down: 200
// samples give 198, the second largest, and up to 100 samples give the largest.
double Percentile99(std::vector<float>& values)
{
    if (values.empty())
        return 0;
    const auto place = values.begin() + std::ssize(values) * 99 / 100;
    std::ranges::nth_element(values, place);
    return *place;
}

} // namespace

std::string FrameReport::ToJson() const
{
    return fmt::format(R"({{"frames":{},"update_ms_mean":{:.4f},"update_ms_p99":{:.4f},"draw_ms_mean":{:.3f},)"
                       R"("draw_calls":{},"triangles":{},"objects":{},"rss_mb":{:.1f}}})",
                       frames, updateMsMean, updateMsP99, drawMsMean, drawCalls, triangles, objects, residentMb);
}

void FrameMeter::TimeUpdate(const std::function<void()>& update)
{
    updateMs.push_back(Milliseconds(update));
}

void FrameMeter::TimeDraw(const std::function<void()>& draw)
{
    drawMs.push_back(Milliseconds(draw));
    drawCalls = std::max(drawCalls, Rendering::Stats().drawCalls);
    triangles = std::max(triangles, Rendering::Stats().triangles);
}

FrameReport FrameMeter::TakeReport()
{
    FrameReport report{static_cast<int>(updateMs.size()),
                       Mean(updateMs),
                       Percentile99(updateMs),
                       Mean(drawMs),
                       drawCalls,
                       triangles,
                       Scene::ObjectCount()};
    *this = {};
    // Read after the samples have been dropped.
    report.residentMb = ResidentMegabytes();
    return report;
}

double ResidentMegabytes(const std::string& processId)
{
    double totalPages = 0;
    double residentPages = 0;
    // The first two fields are counted in pages, and 25600 resident pages of 4096 bytes make 100
    // MiB. If the file cannot be opened, both stay 0 and so does the result.
    std::ifstream("/proc/" + processId + "/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}
