#pragma once
// Draws a frame's draw list onto the window: sprites (tint, alpha, fill amounts) and labels,
// fitted into the window with bars on the long side.
#include <array>
#include <optional>
#include <vector>

#include "desktop/draw_list.h"
#include "desktop/fonts.h"
#include "desktop/screen_fit.h"
#include "desktop/sprite_textures.h"
#include "desktop/text_fit.h"
#include "desktop/text_painter.h"

namespace engine {
class Resources;
}

namespace desktop {

class Painter {
 public:
  Painter(SDL_Renderer* renderer, const engine::Resources& resources);

  // Clears the window, draws the list in order, leaves the frame unpresented.
  void paint(const DrawList& list, const ScreenFit& fit);
  // Call once a frame with the engine clock's real seconds: unused textures are let go.
  void end_frame(double now);
  // After the renderer lost its textures.
  void forget_textures();

  FontBook& fonts() { return fonts_; }
  TextPainter& text() { return text_; }
  LabelFitter& fitter() { return fitter_; }
  SpriteTextures& sprites() { return sprites_; }

  void draw_sprite(const DrawSprite& s, const ScreenFit& fit);
  void draw_label(const DrawLabel& l, const ScreenFit& fit);

 private:
  SDL_Texture* white();
  SDL_Texture* glow();
  void draw_light(const DrawSprite& s, const Rect& px);
  // Clips drawing to the screen, or to its part under `clip`; false when nothing of it shows.
  bool set_clip(const std::optional<Rect>& clip, const ScreenFit& fit);

  SDL_Renderer* renderer_;
  TexturePtr white_;
  TexturePtr glow_;
  FontBook fonts_;
  SpriteTextures sprites_;
  TextPainter text_;
  LabelFitter fitter_{text_};
};

// A clip without art of its own, played on its named look at its phase: a bob and a pulse.
DrawSprite played_look(const DrawSprite& s);

// The points (in the unit square, y down) of a radial fill's pie, for the fan drawn from its
// pivot: the first point is the pivot (the centre, an edge's middle or a corner).
std::vector<SDL_FPoint> radial_fill_fan(FillMethod method, double amount, int origin, bool clockwise);

// The largest rectangle of a w x h picture's proportions inside `box`, centred in it.
Rect fit_inside(const Rect& box, double w, double h);

// How large a w x h picture is drawn into `box`, against its own size (the larger of its width's
// and height's ratio): fitted inside it when `keep_aspect`, else stretched over it.
double shown_share(const Rect& box, double w, double h, bool keep_aspect);

// A piece of a sliced picture: its part of the texture (pixels, y down) and its place on screen.
struct SlicePiece {
  Rect src, dst;
};
// The up to nine pieces of the picture `src` with its corners `border` (left, bottom, right, top
// pixels) laid into `dst`, a picture pixel of a corner `scale` screen pixels. Corners too large
// for the box shrink together until they meet; empty pieces are left out.
std::vector<SlicePiece> nine_slices(const Rect& src, const std::array<double, 4>& border, const Rect& dst,
                                    double scale);

}  // namespace desktop
