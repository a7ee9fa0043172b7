/*
 * Builds models from shape lines and JSON and measures the meshes that come out: volume, bounds,
 * centres, colours and the pixels of an icon. Load parses a text into the fixture's library and
 * checks all of it, while FromShapes turns lines into a model directly. Further tests feed in
 * broken content and expect errors that name the file, the model and the problem.
 */
#include "engine/render/icon.hpp"
#include "engine/render/model_library.hpp"
#include "tests/support/engine_test.hpp"

#include <fmt/core.h>

namespace {

class ModelTest : public EngineTest {
protected:
    void Load(std::string_view json)
    {
        library.AddFile(Data::Parse(json, "zoo.json"));
        // Makes errors surface here instead of when a model is first looked up.
        library.CheckAll();
    }

    static const Mesh& MeshOf(const Model& model, std::string_view part)
    {
        // Meshes and parts share their order, so a part's index finds its mesh. The part must
        // exist, since the index is not checked.
        return model.Meshes()[std::ranges::find(model.Parts(), part, &Model::Part::name) - model.Parts().begin()];
    }

    ModelLibrary library;
};

/// Positive for a closed surface whose faces look outward.
float Volume(const Mesh& mesh)
{
    float volume = 0;
    for (const Mesh::Triangle& triangle : mesh.triangles) {
        const auto corner = [&](int i) { return mesh.vertices[triangle[i]].position; };
        // A sixth of the triple product is the signed volume of the tetrahedron between the
        // triangle and the origin. On a closed surface the parts outside cancel out, so the place
        // of the solid does not matter.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

Vec3 CenterOf(const Mesh& mesh)
{
    Bounds bounds;
    for (const MeshVertex& vertex : mesh.vertices)
        bounds.Encapsulate(vertex.position);
    return bounds.Center();
}

TEST_F(ModelTest, SolidsAreClosedAndFaceOutwardAlsoInTheMirror)
{
    // Volumes at unit size unless the line says otherwise. The capsule of size 1 2 1 is a sphere
    // of Pi / 6 and a cylinder of length 1 and Pi / 4, together 5 Pi / 12.
    const std::pair<const char*, float> volumes[] = {{"box #fff", 1},
                                                     {"rbox #fff round .1", 0.945f},
                                                     {"wedge #fff", 0.5f},
                                                     {"sphere #fff", Pi / 6},
                                                     {"dome #fff", Pi / 6},
                                                     {"cylinder #fff", Pi / 4},
                                                     {"cone #fff", Pi / 12},
                                                     {"box #fff taper 0", 1 / 3.0f},
                                                     {"capsule #fff size 1 2 1", Pi * 5 / 12},
                                                     {"sphere #fff flat", 0.52f},
                                                     {"torus #fff size 1 .2 1", 0.066f}};
    for (const auto& [line, volume] : volumes) {
        const Model& pair = library.FromShapes({fmt::format("{} detail 32 at 3 2 1 rot 10 20 30 mirror", line)});
        // The mesh holds the solid and its mirror image, hence the half. Mirroring flips the
        // winding; if it were not turned back, the image would count negative and the sum would be
        // near 0. The 3 percent leave room for flat facets on round shapes.
        EXPECT_NEAR(Volume(pair.Meshes()[0]) / 2, volume, volume * 0.03f) << line;
    }
}

TEST_F(ModelTest, OptionsPlaceTheCopies)
{
    // The ring turns (0, 3, 0) about the z axis through (0, 1, 0): centres at distance 2 give x
    // from -2.5 to 2.5 and y from -1.5 to 3.5. The repeat puts boxes at y 0, 1 and 2, and the
    // mirror adds those at x = -2.
    const std::pair<const char*, Bounds> cases[] = {
        {"box #fff from 0 0 0 to 0 0 4 size 1", {{-0.5f, -0.5f, 0}, {0.5f, 0.5f, 4}}},
        {"box #fff from 0 2 0 to 0 0 0 size 1", {{-0.5f, 0, -0.5f}, {0.5f, 2, 0.5f}}},
        {"box #fff at 2 0 0 repeat 3 0 1 0 mirror", {{-2.5f, -0.5f, -0.5f}, {2.5f, 2.5f, 0.5f}}},
        {"box #fff at 0 3 0 ring 4 z 0 1 0", {{-2.5f, -1.5f, -0.5f}, {2.5f, 3.5f, 0.5f}}}};
    for (const auto& [line, expected] : cases) {
        const Bounds bounds = library.FromShapes({line}).LocalBounds();
        EXPECT_LT(Distance(bounds.min, expected.min) + Distance(bounds.max, expected.max), 1e-4f) << line;
    }
}

TEST_F(ModelTest, ASpeciesReshapesAndRecoloursItsBodyPlan)
{
    // The order of entries does not matter: crane comes before the plan it extends, and footR
    // before its parent legR.
    Load(R"({"palettes": {"blue": {"fur": "#0000ff"}}, "models": {
        "crane": {"extends": "plan", "colors": {"fur": "#ff0000"}, "scale": 2,
                  "parts": {"tail": null, "legR": {"move": [1, 0, 0]}}},
        "plan": {"points": {"top": [0, 1, 0]}, "shapes": ["model spot"], "parts": {
            "footR": {"parent": "legR", "twin": "footL", "shapes": ["box #00ff00 at 1 -1 0"]},
            "legR": {"pivot": [1, 0, 0], "twin": "legL"},
            "tail": {}, "tuft": {"parent": "tail"}}},
        "spot": {"colors": {"fur": "#ffffff"}, "shapes": ["box fur*.5"]}}})");

    const Model& crane = *library.Find("crane");
    // Root, two legs and two feet. Removing the tail takes the tuft that hangs from it along.
    ASSERT_EQ(crane.Parts().size(), 5u);
    const Model::Part& leftFoot = crane.Parts().back();
    EXPECT_EQ(crane.Parts()[leftFoot.parent].name, "legL");
    // legR's pivot moves from x = 1 to 2, the scale makes it 4 and the twin mirrors it to -4. The
    // foot's box goes the same way, from (1, -1, 0) to (-4, -2, 0).
    EXPECT_EQ(crane.Parts()[leftFoot.parent].pivot, Vec3(-4, 0, 0));
    EXPECT_EQ(CenterOf(MeshOf(crane, "footL")), Vec3(-4, -2, 0));
    EXPECT_EQ(crane.Point("top"), Vec3(0, 2, 0));
    // The crane's red replaces the white that spot brings for "fur", and the shape then halves it.
    EXPECT_EQ(MeshOf(crane, "root").vertices[0].color, (Color{0.5f, 0, 0, 1}));

    const Model& variant = *library.Find("crane:blue");
    EXPECT_EQ(MeshOf(variant, "root").vertices[0].color, (Color{0, 0, 0.5f, 1}));
    // A colour written out in the shape is not touched by a palette.
    EXPECT_EQ(MeshOf(variant, "footR").vertices[0].color, Colors::Green);
    EXPECT_EQ(library.Find("crane:green"), nullptr);
}

TEST_F(ModelTest, BrokenContentSaysWhereAndWhat)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"shapes": ["blob #fff"]})", "'blob'"},
        {R"({"shapes": ["box #fff at 1 2"]})", "ends too soon"},
        {R"({"shapes": ["box #fff size nan"]})", "'nan'"},
        {R"({"shapes": ["box fur"]})", "no colour 'fur'"},
        {R"({"shapes": ["model cat"]})", "made from itself"},
        {R"({"extends": "dog"})", "no model 'dog'"},
        {R"({"animation": "trot"})", "no such animation"},
        {R"({"parts": {"a": {"parent": "b"}, "b": {"parent": "a"}}})", "does not lead to the root"},
        {R"({"shape": []})", "no such field"}};
    for (const auto& [model, problem] : cases) {
        // A fresh library keeps the "cat" of one case out of the next.
        library = {};
        try {
            Load(fmt::format(R"({{"models": {{"cat": {}}}}})", model));
            // Reached only if the broken model loads without an error.
            ADD_FAILURE() << model;
        } catch (const ContentError& error) {
            for (const char* expected : {"zoo.json", "cat", problem})
                EXPECT_NE(std::string_view(error.what()).find(expected), std::string_view::npos) << error.what();
        }
    }
}

TEST_F(ModelTest, AnIconShowsTheFaceUprightOnAClearGround)
{
    // The red box sits on the +Z side, the face, a quarter above the centre. Both glow, so that
    // the pixels can be compared with the exact colours.
    const Model& model = library.FromShapes({"sphere #0000ff glow", "box #ff0000 at 0 .25 .5 size .2 glow"});
    const Bitmap icon = RenderIcon(model, 32, {.yaw = 0, .pitch = 0});
    const auto pixel = [&](int x, int y) { return std::vector<int>(icon.At(x, y), icon.At(x, y) + 4); };
    // Rows count from the top: the box shows at row 8, and row 24 below the middle is plain
    // sphere.
    EXPECT_EQ(pixel(16, 8), (std::vector{255, 0, 0, 255}));
    EXPECT_EQ(pixel(16, 24), (std::vector{0, 0, 255, 255}));
    EXPECT_EQ(pixel(0, 0)[3], 0);
}

TEST_F(ModelTest, TheShippedModelsAreSound)
{
    EXPECT_NO_THROW(Model::CheckAll());
}

} // namespace
