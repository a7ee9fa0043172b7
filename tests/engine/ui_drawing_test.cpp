/*
 * Checks images first as meshes and bitmaps, then as pixels of a real off-screen rendering. The
 * mesh tests compare the number of quads and the area they cover. The drawing tests set up a
 * scene, call Draw, and read single pixels from the screenshot it keeps. The points are chosen
 * close to the edges that masks, sizes and overlaps should produce. A pixel read before another
 * Draw still shows the previous picture.
 */
#include "engine/core/assets.hpp"
#include "engine/core/gizmos.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/model.hpp"
#include "engine/render/rendering.hpp"
#include "engine/ui/atlas.hpp"
#include "engine/ui/immediate.hpp"
#include "engine/ui/vector_picture.hpp"
#include "tests/engine/ui_fixture.hpp"

namespace {

using UiImageTest = UiTest;

// Adds up the shoelace formula over each quad, with every fourth vertex joined back to the quad's
// first. The area is signed, so a quad wound the wrong way would subtract, and overlapping quads
// count twice. The mesh must consist of whole quads, since i + 1 would otherwise run past its end.
float AreaOf(const UiMesh& mesh)
{
    float twice = 0;
    for (std::size_t i = 0; i < mesh.size(); ++i) {
        const Vec2 from = mesh[i].position;
        const Vec2 to = mesh[i % 4 == 3 ? i - 3 : i + 1].position;
        twice += from.x * to.y - from.y * to.x;
    }
    return twice / 2;
}

TEST_F(UiImageTest, EachTypeCoversItsShareOfTheRectangle)
{
    using enum ImageType;
    using enum FillMethod;
    struct Case {
        const char* sprite;
        ImageType type;
        FillMethod method;
        float amount;
        std::size_t quads;
        float area;
    };
    // The full rectangle is 200 * 100 = 20000, and a fill takes its share: 0.625 gives 12500.
    // Round fills use a quad for each quarter begun, so 2.5 quarters make 3. An amount of 7 counts
    // as full, and NAN draws nothing.
    const Case cases[] = {
        {"panel", Sliced, {}, 1, 9, 20000},
        {"studs", Tiled, {}, 1, 15, 20000},
        {"circle", Filled, TopToBottom, 0.25f, 1, 5000},
        {"pill", Filled, LeftToRight, 0.1f, 6, 2000},
        {"circle", Filled, Clockwise, 0.625f, 3, 12500},
        {"circle", Filled, CounterClockwise, 7, 4, 20000},
        {"circle", Filled, Clockwise, NAN, 0, 0},
    };
    auto& image = AddBox<Image>(*screen, {}, {200, 100});
    UiMesh mesh;
    for (const Case& test : cases) {
        image.sprite = Sprite(test.sprite);
        image.type = test.type;
        image.fillMethod = test.method;
        image.fillAmount = test.amount;
        // The same mesh serves every case, so BuildMesh has to replace the earlier contents, not
        // add to them.
        image.BuildMesh(mesh);
        EXPECT_EQ(mesh.size(), 4 * test.quads) << test.sprite << test.amount;
        EXPECT_NEAR(AreaOf(mesh), test.area, 1) << test.sprite << test.amount;
    }

    image.type = Simple;
    // The circle is square, so it shrinks to 100 by 100 within 200 by 100 and its corner lies 50
    // from the centre. The NAN amount from the last case is still set, and Simple must ignore it.
    image.preserveAspect = true;
    image.BuildMesh(mesh);
    EXPECT_THAT(mesh[0].position, IsAt(-50, -50));
}

TEST_F(UiImageTest, EveryShippedPicturePaintsSomething)
{
    for (const std::string& file : Assets::NamesIn("sprites")) {
        for (const auto& [name, data] : Assets::Open(file).Fields()) {
            const Bitmap bitmap = VectorPicture::Find(name)->Rasterize(24);
            EXPECT_TRUE(std::ranges::any_of(bitmap.pixels, [](int byte) { return byte > 100; })) << name;
        }
    }
}

TEST_F(UiImageTest, BrokenSpritesAreRefused)
{
    // No shape, a rectangle with too few numbers, a missing coordinate, numbers without a command,
    // a number after Z, and an empty fill.
    for (const char* layer : {R"({})", R"({"rect": [1, 2]})", R"({"path": "M 0 0 L 5"})", R"({"path": "0 0"})",
                              R"({"path": "M 0 0 L 1 1 Z 3"})", R"({"circle": [1, 1, 1], "fill": []})"})
        EXPECT_THROW(Data::Parse(layer, "test").As<VectorPicture::Layer>(), ContentError) << layer;
    EXPECT_THROW(Data::Parse(R"("no_such")", "test").As<Sprite>(), ContentError);

    Atlas atlas;
    // An unknown name shares the empty sprite's region. The second lookup below must not log the
    // name again.
    EXPECT_EQ(atlas.RegionOf(Sprite("no_such"), 64), atlas.RegionOf(Sprite(), 64));
    atlas.RegionOf(Sprite("no_such"), 64);
    EXPECT_EQ(log.Count("no_such"), 1);
}

class UiDrawingTest : public UiTest {
protected:
    void SetUp() override
    {
        // The host has to be set up before UiTest::SetUp, which starts the engine. With the
        // reference size equal to the screen, one canvas unit is one pixel.
        host.screenSize = {320, 180};
        host.facts.isEditor = true;
        UiTest::SetUp();
        screen->Get<Canvas>()->referenceSize = host.screenSize;
        Step();
    }

    void Draw()
    {
        engine->Draw();
        shot = Rendering::Screenshot();
    }

    std::uint32_t ColorAt(int x, int y) const
    {
        // Callers count y from the bottom, as the UI does, while the bitmap's rows start at the
        // top: y = 0 reads row 179. The result is 0xRRGGBB, and the point must lie inside the
        // picture.
        const std::uint8_t* pixel = shot.At(x, shot.height - 1 - y);
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

    Window window{"test", {320, 180}, Window::Kind::OffScreen};
    Bitmap shot;
};

TEST_F(UiDrawingTest, SpritesMasksAndOutlinedTextShareOneDrawCall)
{
    Draw();
    // The count for an empty screen is taken first, so the test measures just what the added
    // elements cost.
    const int emptyCalls = Rendering::Stats().drawCalls;

    AddBox<Image>(*screen, {160, 90}, {320, 180}).color = Colors::Blue;
    // The mask covers y from 0 to 50, and the disc, centred at its upper edge, reaches up to 100.
    // So row 49 is red and row 50 is already blue. The point (5, 5) is about 64 from the disc's
    // centre, outside its radius of 50.
    auto& disc = AddBox<Image>(AddBox<RectMask>(*screen, {50, 25}, {100, 50}).Owner(), {50, 50}, {100, 100});
    disc.sprite = Sprite("circle");
    disc.color = Colors::Red;
    auto& label = AddBox<Text>(*screen, {240, 90}, {100, 100});
    label.text = "I";
    label.fontSize = 100;
    label.color = Colors::Green;
    label.look.outlineWidth = 0.1f;
    label.look.outlineColor = Colors::Black;
    Draw();

    EXPECT_EQ(Rendering::Stats().drawCalls, emptyCalls + 1);
    EXPECT_EQ(ColorAt(50, 49), 0xFF0000u);
    EXPECT_EQ(ColorAt(50, 50), 0x0000FFu) << "beyond the mask";
    EXPECT_EQ(ColorAt(5, 5), 0x0000FFu) << "beside the disc";
    EXPECT_EQ(ColorAt(240, 90), 0x00FF00u);
    EXPECT_EQ(ColorAt(251, 90), 0x000000u);
    EXPECT_EQ(ColorAt(260, 90), 0x0000FFu);
}

TEST_F(UiDrawingTest, AFrameTooLargeForTheAtlasIsStillDrawnWhole)
{
    // At 384 pixels, 42 pictures fill the atlas. Only their sizes matter, so they are masked to a corner.
    Object& pile = AddBox<RectMask>(*screen, {5, 5}, {10, 10}).Owner();
    int piled = 0;
    for (const std::string& file : Assets::NamesIn("sprites")) {
        for (const auto& [name, data] : Assets::Open(file).Fields()) {
            // The counter also rises for square pictures beyond the fiftieth, but these get no
            // box. The circle is left out because the disc below must be a picture the atlas has
            // not yet met.
            if (const Vec2 size = VectorPicture::Find(name)->size; name != "circle" && size.x == size.y && piled++ < 50)
                AddBox<Image>(pile, {}, Vec2(400)).sprite = Sprite(name);
        }
    }
    ASSERT_GE(piled, 50);
    auto& disc = AddBox<Image>(*screen, {320, 90}, Vec2(400));
    disc.sprite = Sprite("circle");
    disc.color = Colors::Red;
    Draw();

    // The disc's radius is 200 around (320, 90), so it begins at x = 120. The point (121, 1) is
    // about 218 away and must show the background.
    EXPECT_EQ(ColorAt(200, 90), 0xFF0000u);
    EXPECT_EQ(ColorAt(121, 1), ColorAt(60, 90)) << "beside the disc";
}

TEST_F(UiDrawingTest, GizmosAndImmediateBoxesLieWhereAnOrthographicCameraAndTheScreenPutThem)
{
    struct Sketch : Component {
        // The line recedes from depth 10 to 30 at one height, so it stays level on screen only
        // without perspective.
        void DrawGizmos() override { Gizmos::Line({-5, 1.025f, 10}, {5, 1.025f, 30}, Colors::Yellow); }
        void DrawImmediate() override { Immediate::Box({10, 20, 30, 40}, {}, style); }
        Immediate::Style style;
    };
    camera->orthographic = true;
    camera->orthographicSize = 4.5f;
    Object::Create("Sketch").Add<Sketch>().style.background = Colors::Blue;
    CreatePrimitive(Primitive::Cube, "Crate").SetPosition({2, -2, 50});
    Step();
    Draw();

    // Twenty pixels to the metre, at any depth.
    const std::uint32_t background = ColorAt(300, 10);
    // The line's height is 90 + 1.025 * 20 = 110.5, the middle of row 110. The crate is centred at
    // x = 160 + 40 = 200 and reaches 10 pixels to each side, so 208 is in and 212 is out.
    EXPECT_EQ(ColorAt(70, 110), 0xFFEB04u);
    EXPECT_EQ(ColorAt(250, 110), 0xFFEB04u);
    EXPECT_NE(ColorAt(208, 50), background);
    EXPECT_EQ(ColorAt(212, 50), background);
    // Immediate boxes count y from the top: 20 to 60 there is 160 down to 120 here, which puts 158
    // inside and 162 outside.
    EXPECT_EQ(ColorAt(11, 158), 0x0000FFu);
    EXPECT_EQ(ColorAt(11, 162), background);
}

TEST_F(UiDrawingTest, AWorldCanvasIsHiddenByWhatStandsBeforeItUnlessDrawnOnTop)
{
    Canvas& sign = AddSign({0, 0, 5});
    sign.Owner().Add<Image>().color = Colors::Magenta;
    // The crate spans x from 0 to 1 in front of the sign, so it hides points right of the middle
    // and leaves the left half free.
    CreatePrimitive(Primitive::Cube, "Crate").SetPosition({0.5f, 0, 3});
    Draw();
    EXPECT_EQ(ColorAt(145, 90), 0xFF00FFu);
    EXPECT_NE(ColorAt(175, 90), 0xFF00FFu);

    sign.drawOnTop = true;
    Draw();
    EXPECT_EQ(ColorAt(175, 90), 0xFF00FFu);
}

TEST_F(UiDrawingTest, OfTwoLabelsThatOverlapOnlyOneShowsAndNoneHidesTheSubject)
{
    const auto addLabel = [](Vec3 position, Color color) -> Canvas& {
        Canvas& label = AddSign(position);
        label.standing = Standing::Label;
        label.Owner().Add<Image>().color = color;
        return label;
    };
    const auto drawSettled = [this] {
        // Half a second passes before each picture, so the checks see the state that labels reach
        // after a change.
        Step(0.5);
        Draw();
    };
    Canvas& near = addLabel({0, 0, 5}, Colors::Magenta);
    Canvas& far = addLabel({0.8f, 0, 5.5f}, Colors::Red);
    // A point 0.8 to the right of the far label's centre, at x = 1.6 and depth 5.5. The near label
    // ends at x = 1 and depth 5, which is further left on screen, so only the far one can colour
    // this pixel.
    const int farOnly = ToInt(camera->WorldToScreenPoint(far.Owner().ToWorld({80, 0, 0})).x);
    drawSettled();
    EXPECT_EQ(ColorAt(160, 90), 0xFF00FFu);
    EXPECT_NE(ColorAt(farOnly, 90), 0xFF0000u);

    near.Owner().Get<Image>()->SetEnabled(false);
    drawSettled();
    EXPECT_EQ(ColorAt(farOnly, 90), 0xFF0000u) << "an empty label takes no room";

    Canvas& subject = AddSign({0.8f, 0, 4});
    subject.standing = Standing::Subject;
    drawSettled();
    EXPECT_EQ(ColorAt(farOnly, 90), 0xFF0000u) << "it is behind the subject";
    // Now the label stands before the subject and would cover it, so it has to give way.
    subject.Owner().SetPosition({0.8f, 0, 7});
    drawSettled();
    EXPECT_NE(ColorAt(farOnly, 90), 0xFF0000u);

    // A Board in the same place is drawn although it covers the subject: giving way belongs to
    // Label.
    far.standing = Standing::Board;
    drawSettled();
    EXPECT_EQ(ColorAt(farOnly, 90), 0xFF0000u);
}

TEST_F(UiDrawingTest, TheRainbowSpreadsAlongTheCoordinatesThatAMeshEffectSets)
{
    struct Spread : MeshEffect {
        void ModifyMesh(const Image&, UiMesh& mesh) const override
        {
            // The first coordinate pair stays as it was; the second, which the rainbow follows,
            // now varies with it across the image.
            for (UiVertex& vertex : mesh)
                vertex.uv = {vertex.uv.x, vertex.uv.y, vertex.uv.x + 2, vertex.uv.y + 2};
        }
    };
    auto& image = AddBox<Image>(*screen, {160, 90}, {320, 180});
    image.material = ImageMaterial::Rainbow;
    Draw();
    EXPECT_EQ(ColorAt(40, 90), ColorAt(200, 90));

    image.Owner().Add<Spread>();
    Draw();
    EXPECT_NE(ColorAt(40, 90), ColorAt(200, 90));
}

} // namespace
