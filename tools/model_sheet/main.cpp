/*
 * Draws a contact sheet of models to a PNG and prints a line of measurements for each one.
 * ReadSheet walks the arguments once from left to right, keeping a running Cell that options alter
 * and that is copied into the sheet for each model named. Draw then poses and renders each cell,
 * pastes it onto the page and writes a caption beneath it. Errors travel as exceptions to main,
 * which prints them and returns 1; too few arguments return 2.
 */
#include "engine/core/assets.hpp"
#include "engine/render/animation_set.hpp"
#include "engine/render/icon.hpp"
#include "engine/render/model.hpp"

#include <fmt/core.h>
#include <stb/stb_easy_font.h>

#include <cstdio>

namespace {

constexpr const char* Usage = R"(usage: model_sheet OUT.png [OPTION VALUE | MODEL | FILE.json]...
Draws the models, or all those of a file in content/models, and lists their triangles and sizes.
An option holds for the models after it, so one model can be shown several ways.
  --size PIXELS    of every cell (200)
  --columns N      (8)
  --yaw DEGREES    0 is the face, 90 the side (32)
  --pitch DEGREES  from above (14)
  --detail N       0 close-up and icons, 1 as authored, 2 far, 3 distant (1)
  --state NAME     posed by this state or overlay
  --loops T        so far into it (0.25)
)";

constexpr int CaptionHeight = 14;

// The model is pointed to and not owned, so it must outlive the sheet.
struct Cell {
    const Model* model = nullptr;
    IconView view{.detail = Detail::Authored};
    std::string state;
    float loops = 0.25f;
};

struct Sheet {
    int cellSize = 200;
    int columns = 8;
    std::vector<Cell> cells;
};

void ReadOption(const std::string& option, const std::string& value, Sheet& sheet, Cell& cell)
{
    // Whole numbers out of range are clamped, not refused: "--size 5" gives cells of 16 pixels and
    // "--detail 9" gives 3. Text that does not start with a number makes stoi or stof throw, which
    // ends the run.
    if (option == "--size")
        sheet.cellSize = std::clamp(std::stoi(value), 16, 2048);
    else if (option == "--columns")
        sheet.columns = std::max(1, std::stoi(value));
    else if (option == "--yaw")
        cell.view.yaw = std::stof(value);
    else if (option == "--pitch")
        cell.view.pitch = std::stof(value);
    else if (option == "--detail")
        cell.view.detail = static_cast<Detail>(std::clamp(std::stoi(value), 0, 3));
    else if (option == "--state")
        cell.state = value;
    else if (option == "--loops")
        cell.loops = std::stof(value);
    else
        throw std::runtime_error("There is no option " + option);
}

std::vector<std::string> ModelsNamedBy(const std::string& argument)
{
    if (!argument.ends_with(".json"))
        return {argument};
    const std::string folder = "models/";
    const std::size_t folderAt = argument.rfind(folder);
    // Keeps the path from its last "models/" on, or puts that folder in front, so
    // "content/models/birds.json" and "birds.json" both open "models/birds" once the extension is
    // dropped.
    std::filesystem::path asset = folderAt == std::string::npos ? folder + argument : argument.substr(folderAt);
    std::vector<std::string> names;
    for (const auto& [name, model] : Assets::Open(asset.replace_extension().string())["models"].Fields())
        names.push_back(name);
    return names;
}

Sheet ReadSheet(const std::vector<std::string>& arguments)
{
    Sheet sheet;
    Cell cell;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i].starts_with("--") && i + 1 < arguments.size()) {
            ReadOption(arguments[i], arguments[i + 1], sheet, cell);
            // Steps over the value, so that it is not read again as a model or an option.
            ++i;
            continue;
        }
        for (const std::string& name : ModelsNamedBy(arguments[i])) {
            cell.model = &Model::Get(name);
            // Stores a copy, so later options leave the cells before them alone: "A --yaw 0 A
            // --yaw 90 A" shows A at 32, 0 and 90 degrees.
            sheet.cells.push_back(cell);
        }
    }
    return sheet;
}

std::vector<Mat4> PoseOf(const Cell& cell)
{
    std::vector<PartOffset> offsets(cell.model->Parts().size());
    if (const AnimationSet* set = cell.model->Animation()) {
        // Both lists are searched, so a name that stands in both is blended from both. A name in
        // neither adds nothing to the offsets.
        for (const auto* states : {&set->states, &set->overlays}) {
            if (const auto state = std::ranges::find(*states, cell.state, &AnimationSet::State::name);
                state != states->end())
                state->Blend(*cell.model, cell.loops, 1, true, offsets);
        }
    }
    std::vector<Mat4> pose(offsets.size());
    PoseParts(*cell.model, offsets, pose);
    return pose;
}

// Does no clipping: the icon must fit on the page at this corner, as it does for the page size
// that Draw works out.
void Paste(const Bitmap& icon, Bitmap& page, int left, int top)
{
    for (int y = 0; y < icon.height; ++y) {
        for (int x = 0; x < icon.width; ++x) {
            const std::uint8_t* from = icon.At(x, y);
            std::uint8_t* to = page.At(left + x, top + y);
            // Blends by the icon's alpha in whole numbers: 200 over 100 at alpha 51 gives (200 *
            // 51 + 100 * 204) / 255 = 120. The page's own alpha is left as it was.
            for (int channel = 0; channel < 3; ++channel)
                to[channel] = (from[channel] * from[3] + to[channel] * (255 - from[3])) / 255;
        }
    }
}

// Takes the text by value because the font function wants a pointer to characters that are not
// const.
void Write(std::string text, Bitmap& page, int left, int top)
{
    // Four corners to a stroke, each a position and a packed colour.
    std::vector<Vec4> corners(text.size() * 64);
    const int strokes = stb_easy_font_print(static_cast<float>(left), static_cast<float>(top), text.data(), nullptr,
                                            corners.data(), static_cast<int>(corners.size() * sizeof(Vec4)));
    // Corners i and i + 2 are opposite ones, enough to fill the rectangle. The limits cut off a
    // caption that would run past the right or bottom edge of the page.
    for (int i = 0; i < strokes * 4; i += 4) {
        for (int y = ToInt(corners[i].y); y < std::min(ToInt(corners[i + 2].y), page.height); ++y) {
            for (int x = ToInt(corners[i].x); x < std::min(ToInt(corners[i + 2].x), page.width); ++x)
                std::fill_n(page.At(x, y), 3, 0);
        }
    }
}

Bitmap Draw(const Sheet& sheet)
{
    const int count = static_cast<int>(sheet.cells.size());
    // Three cells with the default of 8 columns make a page three wide; ten make it eight wide
    // with (10 + 7) / 8 = 2 rows. The lower bound of 1 keeps the divisions below valid when there
    // are no cells.
    const int columns = std::clamp(count, 1, sheet.columns);
    const int rowHeight = sheet.cellSize + CaptionHeight;
    Bitmap page(columns * sheet.cellSize, (count + columns - 1) / columns * rowHeight);
    constexpr std::uint8_t Paper[] = {196, 220, 238, 255};
    for (std::size_t i = 0; i < page.pixels.size(); ++i)
        page.pixels[i] = Paper[i % 4];

    for (int i = 0; i < count; ++i) {
        // A copy, because the pose is set in its view and the sheet is const.
        Cell cell = sheet.cells[i];
        const Model& model = *cell.model;
        const std::vector<Mat4> pose = PoseOf(cell);
        cell.view.pose = pose;
        const int left = i % columns * sheet.cellSize;
        const int top = i / columns * rowHeight;
        Paste(RenderIcon(model, sheet.cellSize, cell.view), page, left, top);
        Write(fmt::format("{}  {}", model.Name(), model.TriangleCount(cell.view.detail)), page, left + 6,
              top + sheet.cellSize);

        const Vec3 size = model.LocalBounds().Size();
        fmt::print("{:24} {:5} triangles, {:4} far, {:4} distant   {:.2f} x {:.2f} x {:.2f} m, from y = {:.2f}\n",
                   model.Name(), model.TriangleCount(), model.TriangleCount(Detail::Far),
                   model.TriangleCount(Detail::Distant), size.x, size.y, size.z, model.LocalBounds().min.y);
    }
    return page;
}

} // namespace

int main(int count, char** arguments)
{
    if (count < 3) {
        std::fputs(Usage, stderr);
        return 2;
    }
    try {
        // Comes before the drawing, so an exception from it ends the run with no picture written.
        Model::CheckAll();
        Draw(ReadSheet({arguments + 2, arguments + count})).SavePng(arguments[1]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
