// ArtDecode: the massage room's pictures read from the art set, decoded and uploaded as textures,
// cold (nothing kept from the round before), as the loading scene does before the room first
// shows: decoded on the decode pool's workers, made textures on the main thread. The pictures are
// its backdrop and furnishings, its sprite sheets (furniture, staff at work and at rest, skills)
// and every guest look standing, walking and lying: 260 files, 6.05 M pixels. Goal: at most
// 100 ms (SDL's offscreen video driver, a software renderer). build/release/desktop_bench on the
// 15-core build machine, 5 repetitions, at a load of about 28: 74 ms mean wall time (the main
// thread's CPU 53 ms). Before, one file after another on the main thread with the rows as
// rsvg-convert filters them, the same took 150 to 172 ms at a load of 17 to 32 (141 ms on a quiet
// machine).
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <deque>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "desktop/decode_pool.h"
#include "desktop/sdl_handles.h"
#include "engine/storage/resources.h"

namespace {

namespace fs = std::filesystem;

// The sprite names under one object of a scene design.
void sprites_under(const nlohmann::json& node, bool inside, const std::string& room, std::set<std::string>& out) {
  if (!node.is_object()) return;
  inside = inside || node.value("name", std::string{}) == room;
  if (inside)
    for (const auto& c : node.value("components", nlohmann::json::array()))
      if (c.is_object() && c.value("type", std::string{}) == "SpriteRenderer" && c.contains("sprite") &&
          c["sprite"].is_string())
        out.insert(c["sprite"].get<std::string>());
  for (const auto& child : node.value("children", nlohmann::json::array())) sprites_under(child, inside, room, out);
}

std::set<std::string> massage_room_files(const engine::Resources& data) {
  std::set<std::string> names;
  std::ifstream in(data.data_dir() / "designs/scenes/Main.json");
  sprites_under(nlohmann::json::parse(in, nullptr, false), false, "MassageRoom", names);
  for (const char* sheet :
       {"SpriteAtlas/Massage/Sprite Atlas - Massage Objects", "SpriteAtlas/Massage/Sprite Atlas - Massage Staff",
        "SpriteAtlas/Massage/Sprite Atlas - Massage Staff Rest", "SpriteAtlas/Massage/Sprite Atlas - Massage Skill"})
    names.insert(sheet);
  for (int look = 0; look < 39; ++look) {
    char base[16];
    std::snprintf(base, sizeof base, "Guest_%02d", look);
    for (const char* pose : {"_Stand", "_Walk_0", "_Walk_1", "_Walk_2", "_Walk_3", "_Lie"})
      names.insert(std::string(base) + pose);
  }
  std::set<std::string> files;
  for (const auto& n : names)
    if (auto p = data.resolve(n, ".png")) files.insert(p->string());
  return files;
}

void BM_ArtDecode(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError("no video");
    return;
  }
  IMG_Init(IMG_INIT_PNG);
  {
    desktop::WindowPtr window(SDL_CreateWindow("bench", 0, 0, 540, 960, SDL_WINDOW_HIDDEN));
    desktop::RendererPtr renderer(window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE) : nullptr);
    const engine::Resources data(PAWSPA_SOURCE_DATA_DIR);
    const std::set<std::string> files = massage_room_files(data);
    if (!renderer || files.size() < 100) {
      state.SkipWithError("no renderer or no art set (build the art target)");
    } else {
      double pixels = 0;
      for (auto _ : state) {
        // As the loading scene does: decoded on the pool's workers, made textures on this thread.
        desktop::DecodePool pool;
        for (const auto& f : files) pool.add(f, f);
        std::vector<desktop::TexturePtr> textures;
        pixels = 0;
        while (textures.size() < files.size()) {
          std::deque<desktop::DecodePool::Decoded> ready = pool.take();
          if (ready.empty()) std::this_thread::yield();
          for (auto& d : ready) {
            textures.push_back(desktop::make_texture(renderer.get(), d.picture));
            if (!textures.back()) {
              state.SkipWithError("a picture did not decode");
              return;
            }
            pixels += static_cast<double>(d.picture.width) * d.picture.height;
          }
        }
      }
      state.counters["files"] = static_cast<double>(files.size());
      state.counters["Mpixels"] = pixels / 1e6;
    }
  }
  IMG_Quit();
  SDL_Quit();
}
BENCHMARK(BM_ArtDecode)->Unit(benchmark::kMillisecond);

}  // namespace
