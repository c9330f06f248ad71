/*
 * Paints stages into small bitmaps in memory and compares single pixels or rows with values worked
 * out by hand. PainterTest supplies the stage, the painter and pictures written as JPEG files,
 * whose loss is one reason for the tolerances. The last two tests stand apart from it: one uses
 * the real typesetter to measure text, the other tries BitmapCache alone.
 */
#include "platform/desktop/painter.h"
#include "platform/desktop/software_canvas.h"
#include "platform/desktop/typesetter.h"
#include "support/headless_platform.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

/// Paints the stage at a tenth of its size.
class PainterTest : public testing::Test, public support::HeadlessPlatform {
protected:
    // The default deadline never passes, so pictures are decoded within the frame unless a test
    // says otherwise.
    Painted paint(PictureLibrary::Deadline deadline = PictureLibrary::Deadline::max()) {
        SoftwareCanvas canvas(frame.pixels.data(), frame.width, frame.height, frame.pitch());
        return painter.paint(canvas, {.xx = 0.1F, .yy = 0.1F}, deadline);
    }

    int greenAt(int x, int y) const {
        // Takes stage coordinates. The division comes first, to land on a whole row: (640, 360) is
        // 36 * 128 + 64 = 4672. The shift picks the green byte.
        return static_cast<int>(frame.pixels.at(y / 10 * frame.width + x / 10) >> 8U & 255U);
    }

    std::string writePicture(const std::string& name, const std::function<std::uint32_t(int x)>& greyOfColumn) {
        Bitmap bitmap(256, 256);
        // Pixels lie row by row, so the remainder by the width is the column. The factor copies
        // the grey into three bytes: 200, or 0xC8, becomes 0xC8C8C8.
        for (int index = 0; std::uint32_t & pixel : bitmap.pixels)
            pixel = greyOfColumn(index++ % bitmap.width) * 0x010101U;
        std::string file = device.cachesFolder() / name;
        EXPECT_TRUE(saveJpeg(bitmap, file));
        return file;
    }

    DisplayObject centred(DisplayObject object) {
        object.setPosition(contentArea.center());
        return object;
    }

    Typesetter typesetter;
    Painter painter{stage, typesetter, log};
    Bitmap frame{128, 72};
};

TEST_F(PainterTest, FineDetailThatIsDrawnSmallAveragesOut) {
    const auto stripes =
        centred(stage.image(writePicture("a.jpg", [](int x) { return x % 4 == 0 ? 240 : 0; }), Size{300, 300}));
    paint();
    // One column in four is 240, so the average is 60. A frame pixel covers about eight and a half
    // columns, and picking just one of them would give 0 or 240. The picture spans 490 to 790,
    // which leaves 800 black.
    for (int x = 500; x < 780; x += 10)
        EXPECT_NEAR(greenAt(x, 360), 60, 4) << x;
    EXPECT_EQ(greenAt(800, 360), 0);
}

TEST_F(PainterTest, SpritesAreTintedAndBlended) {
    const auto backdrop = centred(stage.rect(contentSize, Color::grey(0.4F)));
    const auto white = stage.picture(writePicture("white.jpg", [](int) { return 255; }));
    DisplayObject batch = stage.spriteBatch();
    // Green is 0.5 in the sprite and 0.4 behind it: add gives 0.9, screen 1 - 0.5 * 0.6 = 0.7 and
    // multiply 0.2.
    for (const auto& [blend, green] :
         {std::pair{Blend::normal, 0.5}, {Blend::add, 0.9}, {Blend::screen, 0.7}, {Blend::multiply, 0.2}}) {
        // The second sprite has no size and must leave no mark. Being untinted white, it would
        // spoil the expected values.
        batch.setSprites({{white, {640, 360}, {200, 200}, 30, {1, 0.5F, 0}, blend}, {white, {640, 360}, {0, 0}}});
        paint();
        EXPECT_NEAR(greenAt(640, 360), green * 255, 3);
    }
}

TEST_F(PainterTest, PicturesAreDecodedOnceAndThoseThatMissTheDeadlineComeInLaterFrames) {
    const std::string file = writePicture("a.jpg", [](int) { return 200; });
    const auto first = centred(stage.image(file, Size{600, 600}));
    const auto second = centred(stage.image(writePicture("b.jpg", [](int) { return 100; })));

    // An empty deadline has long passed, yet each frame still gets one picture further, so the
    // second frame is whole.
    EXPECT_EQ(paint({}), Painted::partly);
    // With its file gone, the first picture can only come from what the first frame decoded.
    std::filesystem::remove(file);
    EXPECT_EQ(paint({}), Painted::wholly);
    EXPECT_NEAR(greenAt(640, 360), 100, 2);
    EXPECT_NEAR(greenAt(400, 360), 200, 2);
}

TEST_F(PainterTest, APictureThatCannotBeDecodedIsADarkPanelAndIsLoggedOnce) {
    const std::string file = writePicture("a.jpg", [](int) { return 200; });
    const auto picture = centred(stage.image(file));
    // Cut short only after the image was made, so the damage is first met in painting. Two frames
    // then must log it once.
    std::filesystem::resize_file(file, 1);
    paint();
    paint();
    EXPECT_NEAR(greenAt(640, 360), 25, 10);
    EXPECT_EQ(log.count("damaged picture"), 1);
}

TEST(PainterText, LinesInTheMiddleOfABoxLieWhereTheyWouldAloneAndWhatOverflowsItIsCutOff) {
    Typesetter typesetter;
    // The stage measures with the same typesetter that the painter draws with, so both agree on
    // where lines lie.
    support::HeadlessPlatform platform({.measurer = &typesetter});
    Painter painter(platform.stage, typesetter, platform.log);
    const auto paint = [&] {
        Bitmap frame(640, 360);
        SoftwareCanvas canvas(frame.pixels.data(), frame.width, frame.height, frame.pitch());
        painter.paint(canvas, {.xx = 0.5F, .yy = 0.5F});
        return frame;
    };
    const auto litRows = [](const Bitmap& frame) {
        std::vector<int> rows;
        for (std::size_t index = 0; index < frame.pixels.size(); ++index) {
            const int row = static_cast<int>(index) / frame.width;
            if ((frame.pixels[index] & 0xFFFFFFU) != 0 && (rows.empty() || rows.back() != row))
                rows.push_back(row);
        }
        return rows;
    };
    TextOptions options{
        .text = "Over the crusher\nand into the field", .size = 31, .width = 400, .align = Align::center};
    const auto place = [](DisplayObject text) {
        // The fractions make rounding count: a box that rounded differently from plain text would
        // shift the pixels compared below.
        text.setPosition({640.25F, 333.7F});
        return text;
    };

    DisplayObject text = place(platform.stage.text(options));
    const std::vector<std::uint32_t> alone = paint().pixels;
    options.height = 300;
    options.verticalAlign = VerticalAlign::middle;
    text = place(platform.stage.text(options));
    EXPECT_TRUE(paint().pixels == alone);

    options.height = 20;
    text = place(platform.stage.text(options));
    const std::vector<int> rows = litRows(paint());
    ASSERT_FALSE(rows.empty());
    // The box runs from 323.7 to 343.7 on the stage, which is painted at half its size.
    EXPECT_GE(rows.front(), 161);
    // Halved, the box runs from 161.85 to 171.85, so 161 is the first row that it touches, and 172
    // allows one row beyond the last.
    EXPECT_LE(rows.back(), 172);
}

TEST(BitmapCache, DropsTheLongestUnusedButNeverWhatIsOnTheScreen) {
    // Room for two bitmaps. Three are put in during one frame and all stay, over the limit,
    // because that frame may be showing them.
    BitmapCache cache(2 * Bitmap(10, 10).bytes());
    for (const char* key : {"a", "b", "c"})
        cache.insert(key, {10, 10});
    cache.endFrame();
    EXPECT_EQ(cache.bytes(), 3 * Bitmap(10, 10).bytes());

    // Looking a bitmap up marks it as used in this frame. That leaves "b" as the one to drop when
    // the frame ends.
    cache.find("a");
    cache.find("c");
    cache.endFrame();
    EXPECT_TRUE(cache.find("a") && !cache.find("b") && cache.find("c"));
}

} // namespace
} // namespace platform
