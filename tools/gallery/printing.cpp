/*
 * Draws an album's shots into image files. A camera renders each shot's display list to pixels, a
 * canvas lays them down at the wanted scale with the shot's ring on top, and the canvas is then
 * saved as PNG or WebP. One entry point writes single pictures and sheets of captioned cells; the
 * other writes just the pictures whose links stand in the text of the album's web page. Both clear
 * the album's old folder first and use one camera for the whole album.
 */
#include "tools/gallery/printing.h"

#include <cairo.h>
#include <webp/encode.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <numbers>
#include <stdexcept>

#include "platform/sdl/camera.h"

namespace vurna {
namespace {

namespace fs = std::filesystem;

// The pictures' own sharpness, so that the renderer has nothing to scale in a still scene.
constexpr int kDensity = 2;
constexpr int kSheetColumns = 3;
constexpr int kSheetRows = 3;
constexpr double kCellScale = 0.8;
constexpr double kCaptionHeight = 22;

class Canvas {
 public:
  Canvas(double width, double height)
      : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width),
                                            static_cast<int>(height)),
                 cairo_surface_destroy),
        pen_(cairo_create(surface_.get()), cairo_destroy) {
    // A new pen's source is opaque black, which gives the white captions a dark ground.
    cairo_paint(pen());
  }

  // The stage at `scale` pixels to a unit, with its corner at `corner`.
  void paint(Camera& camera, const Shot& shot, Point corner, double scale) {
    Image image = camera.shoot(shot.list);
    // Cairo keeps blue in the lowest byte of a pixel on a little-endian machine, so red and blue
    // change places. RGB24 ignores the fourth byte.
    for (std::size_t at = 0; at < image.rgba.size(); at += 4) {
      std::swap(image.rgba[at], image.rgba[at + 2]);
    }
    // This surface borrows the pixels of `image`, so the pen mustn't keep it as a source after
    // this call. The cairo_restore below brings back the earlier source.
    const Surface source(
        cairo_image_surface_create_for_data(image.rgba.data(), CAIRO_FORMAT_RGB24, image.width,
                                            image.height, image.width * 4),
        cairo_surface_destroy);
    cairo_save(pen());
    cairo_translate(pen(), corner.x, corner.y);
    // The image has kDensity pixels to a unit, so a scale of 0.8 shrinks it by 0.4. Scaling back
    // after the paint lets the ring use stage units.
    cairo_scale(pen(), scale / kDensity, scale / kDensity);
    cairo_set_source_surface(pen(), source.get(), 0, 0);
    cairo_paint(pen());
    cairo_scale(pen(), kDensity, kDensity);
    if (shot.ring) drawRing(*shot.ring);
    cairo_restore(pen());
  }

  void write(const std::string& text, Point baseline) {
    cairo_set_source_rgb(pen(), 1, 1, 1);
    cairo_set_font_size(pen(), 15);
    cairo_move_to(pen(), baseline.x, baseline.y);
    cairo_show_text(pen(), text.c_str());
  }

  void savePng(const fs::path& file) const {
    if (cairo_surface_write_to_png(surface_.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
      throw std::runtime_error("can't write " + file.string());
    }
  }

  void saveWebp(const fs::path& file) const {
    cairo_surface_t* surface = surface_.get();
    // Pending drawing must reach memory before the encoder reads the bytes directly.
    cairo_surface_flush(surface);
    std::uint8_t* bytes = nullptr;
    const std::size_t size = WebPEncodeBGRA(cairo_image_surface_get_data(surface),
                                            cairo_image_surface_get_width(surface),
                                            cairo_image_surface_get_height(surface),
                                            cairo_image_surface_get_stride(surface), 72, &bytes);
    // The encoder allocates this buffer; the owner frees it even when the throw below leaves
    // early.
    const std::unique_ptr<std::uint8_t, void (*)(void*)> owner(bytes, WebPFree);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    // The encoder reports its own failure as size 0.
    if (size == 0 || !out) throw std::runtime_error("can't write " + file.string());
  }

 private:
  using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;

  cairo_t* pen() const { return pen_.get(); }

  // The ellipse is a unit circle under a stretched scale. That scale is undone before the strokes,
  // or the line's width would stretch too; the path itself survives cairo_restore. A hotspot 100
  // wide gets a half-width of 68, which is 18 beyond its edge.
  void drawRing(const Rect& round) {
    cairo_save(pen());
    cairo_translate(pen(), round.centre().x, round.centre().y);
    cairo_scale(pen(), round.width * 0.6 + 8, round.height * 0.6 + 8);
    cairo_arc(pen(), 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(pen());
    cairo_set_source_rgba(pen(), 0, 0, 0, 0.6);
    cairo_set_line_width(pen(), 8);
    // Keeps the path for the second stroke, whose width of 4 covers the middle of this 8 and
    // leaves a dark rim of 2 on either side.
    cairo_stroke_preserve(pen());
    cairo_set_source_rgb(pen(), 1, 0.86, 0.5);
    cairo_set_line_width(pen(), 4);
    cairo_stroke(pen());
  }

  // Must be declared before the pen, whose initialiser reads it.
  Surface surface_;
  std::unique_ptr<cairo_t, void (*)(cairo_t*)> pen_;
};

Camera makeCamera() {
  return {static_cast<int>(kStageArea.width) * kDensity,
          static_cast<int>(kStageArea.height) * kDensity};
}

Canvas print(Camera& camera, const Shot& shot, double scale) {
  Canvas canvas(kStageArea.width * scale, kStageArea.height * scale);
  canvas.paint(camera, shot, {}, scale);
  return canvas;
}

}  // namespace

void printSheets(const Album& album, const fs::path& folder) {
  fs::remove_all(folder / album.name);
  fs::create_directories(folder / album.name);
  Camera camera = makeCamera();
  std::vector<const Shot*> shown;
  for (const Shot& shot : album.shots) {
    if (!shot.onSheet) continue;
    shown.push_back(&shot);
    // Moments of motion appear on the sheets but get no file of their own.
    if (shot.name.find("during") != std::string::npos) continue;
    print(camera, shot, 1.5).savePng(folder / album.name / (shot.name + ".png"));
  }

  const double width = kStageArea.width * kCellScale;
  const double height = kStageArea.height * kCellScale + kCaptionHeight;
  auto next = shown.begin();
  // `next` runs on from sheet to sheet: 20 shots make sheets of 9, 9 and 2, and no shots make no
  // sheet.
  for (int number = 1; next != shown.end(); ++number) {
    Canvas sheet(width * kSheetColumns, height * kSheetRows);
    for (int cell = 0; cell < kSheetColumns * kSheetRows && next != shown.end(); ++cell, ++next) {
      // Cells fill row by row, so cell 5 is row 1, column 2.
      const auto [row, column] = std::div(cell, kSheetColumns);
      const Point corner{column * width, row * height};
      sheet.write((*next)->name + "  " + (*next)->caption, {corner.x + 6, corner.y + 16});
      sheet.paint(camera, **next, {corner.x, corner.y + kCaptionHeight}, kCellScale);
    }
    sheet.savePng(folder / album.name / (numbered("sheet", number) + ".png"));
  }
}

void printPagePictures(const Album& album, const fs::path& site) {
  if (album.page.empty()) return;
  // Joined as text, because the path operator / would drop the site's folder before a page that
  // begins with a slash.
  const fs::path page = site.string() + album.page;
  std::ifstream in(page);
  const std::string html(std::istreambuf_iterator<char>(in), {});
  fs::remove_all(page.parent_path() / album.name);
  fs::create_directories(page.parent_path() / album.name);
  Camera camera = makeCamera();
  for (const Shot& shot : album.shots) {
    const std::string link = album.name + "/" + shot.name + ".webp";
    if (html.find(link) != std::string::npos)
      print(camera, shot, 0.9).saveWebp(page.parent_path() / link);
  }
}

}  // namespace vurna
