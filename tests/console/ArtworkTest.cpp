/*
 * Checks the program's packaged artwork, which is registered again before each test. The skin is a
 * packed pixel resource of 722 by 488 with transparent corners. It matches its PNG pixel for
 * pixel, and its image points into the resource's own bytes. Every image button has a picture for
 * each of its three states at a fixed size, and the tray menu pictures are 16 by 16. The broadcast
 * and program icons load through LoadIconA with their sizes. An unknown name or a null module
 * gives a null handle.
 */
#include "console/artwork/Artwork.h"

#include <QImage>
#include <QResource>
#include <gtest/gtest.h>

#include "platform/resource/PackedPicture.h"
#include "platform/shell/IconHandle.h"

namespace vc::console {
namespace {

using platform::HInstance;
using platform::LoadIconA;
using platform::PackedPicture;

class ArtworkTest : public ::testing::Test {
 protected:
  // Every test below reads ":/" resources or icons through LoadIconA, so the artwork is registered
  // first.
  void SetUp() override { RegisterArtwork(); }
};

TEST_F(ArtworkTest, SkinCoversTheClientAreaAndIsShapedByItsTransparentCorners) {
  const QImage skin = PackedPicture(QStringLiteral(":/skin/main.pixels")).toImage();
  // The corners are checked at the last indices, 721 and 487. The centre pixel (361, 244) is half
  // the width and half the height.
  ASSERT_EQ(skin.size(), QSize(722, 488));
  for (const QPoint corner : {QPoint(0, 0), QPoint(721, 0), QPoint(0, 487), QPoint(721, 487)})
    EXPECT_EQ(qAlpha(skin.pixel(corner)), 0) << corner.x() << "," << corner.y();
  EXPECT_EQ(qAlpha(skin.pixel(361, 244)), 255);
}

// The packed skin is the drawn one, pixel for pixel, and is shown from the
// program's data as it stands.
TEST_F(ArtworkTest, PackedSkinIsItsPictureShownWithoutACopy) {
  // The PNG is converted to the premultiplied format so that both pictures are compared in one
  // format.
  const QImage drawn = QImage(QStringLiteral(VC_TEST_DATA_DIR "../../assets/skin/main.png"))
                           .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QPixmap packed = PackedPicture(QStringLiteral(":/skin/main.pixels"));
  ASSERT_FALSE(drawn.isNull());
  EXPECT_EQ(packed.toImage(), drawn);
  const QResource resource(QStringLiteral(":/skin/main.pixels"));
  const QImage shown = packed.toImage();
  // The shown image's bits lying inside the resource's data range is what shows that no copy is
  // made.
  EXPECT_GE(shown.constBits(), resource.data());
  EXPECT_LT(shown.constBits(), resource.data() + resource.size());
  // Both a resource that does not exist and a plain PNG resource give a null pixmap.
  for (const char* other : {":/skin/none.pixels", ":/menu/close.png"}) EXPECT_TRUE(PackedPicture(other).isNull()) << other;
}

TEST_F(ArtworkTest, EveryImageButtonHasItsThreeStatesAtItsSize) {
  // Each name maps to ":/buttons/<name>/<state>.png". A missing image has an empty size and so
  // fails the comparison.
  const std::pair<const char*, QSize> buttons[] = {
      {"BMinimizar", {22, 22}},   {"BOcultar", {22, 22}},         {"BSair", {22, 22}},
      {"BInfo", {34, 34}},        {"BSobre", {34, 34}},           {"BSomAtivo", {34, 34}},
      {"BSomDesativo", {34, 34}}, {"BVideoAtivado", {34, 34}},    {"BVideoDesativado", {34, 34}},
      {"BConfigArq", {34, 34}},   {"BAtivar", {34, 34}},          {"BDesativar", {34, 34}},
      {"caption", {70, 28}}};
  for (const auto& [button, size] : buttons)
    for (const char* state : {"normal", "hover", "pressed"})
      EXPECT_EQ(QImage(QStringLiteral(":/buttons/%1/%2.png").arg(button, state)).size(), size) << button << state;
}

TEST_F(ArtworkTest, TrayMenuHasItsFivePicturesAndTheBrowsePicture) {
  for (const char* picture : {"close", "hide", "restore", "start", "stop", "browse"})
    EXPECT_EQ(QImage(QStringLiteral(":/menu/%1.png").arg(picture)).size(), QSize(16, 16)) << picture;
}

TEST_F(ArtworkTest, ProgramAndBroadcastIconsLoadWithTheirSizes) {
  // Each ONAIR frame must offer exactly these three sizes in this order. MAINICON only needs to
  // contain 32 by 32.
  const QList<QSize> frameSizes = {{16, 16}, {24, 24}, {32, 32}};
  for (const char* frame : {"ONAIR1", "ONAIR2", "ONAIR3", "ONAIR4"})
    EXPECT_EQ(LoadIconA(HInstance, frame).Icon().availableSizes(), frameSizes) << frame;
  EXPECT_TRUE(LoadIconA(HInstance, "MAINICON").Icon().availableSizes().contains(QSize(32, 32)));
}

TEST_F(ArtworkTest, UnknownIconOrModuleGivesANullHandle) {
  EXPECT_TRUE(LoadIconA(HInstance, "NOSUCHICON").IsNull());
  // A null module gives a null handle even for a name that exists.
  const platform::ModuleHandle otherModule = nullptr;
  EXPECT_TRUE(LoadIconA(otherModule, "MAINICON").IsNull());
}

}  // namespace
}  // namespace vc::console
