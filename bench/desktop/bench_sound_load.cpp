// Loading every effect clip the game names into SDL2_mixer, as the main scene and the title do
// when their sound players are made (SDL's dummy audio driver). Goal: at most 100 ms for all 36
// (build/release/desktop_bench: 66 ms wall, 50 ms CPU on the 15-core build machine under load).
#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "engine/sound/clip_files.h"
#include "engine/storage/resources.h"
#include "game/core/sound_clips.h"

namespace {

void BM_LoadEveryEffectIntoTheMixer(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(48000, AUDIO_S16SYS, 2, 1024) != 0) {
    state.SkipWithError("no audio");
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  const engine::Resources data(PAWSPA_SOURCE_DATA_DIR);
  std::vector<std::string> paths;
  for (const auto& clip : pawspa::sound_clip_names(data))
    if (clip.kind == "effect")
      if (auto p = engine::clip_path(data, clip.name)) paths.push_back(p->string());
  for (auto _ : state) {
    std::vector<Mix_Chunk*> chunks;
    for (const auto& p : paths) chunks.push_back(Mix_LoadWAV(p.c_str()));
    for (auto* c : chunks) {
      if (!c) state.SkipWithError("a clip did not load");
      Mix_FreeChunk(c);
    }
  }
  state.counters["clips"] = static_cast<double>(paths.size());
  Mix_CloseAudio();
  Mix_Quit();
  SDL_Quit();
}
BENCHMARK(BM_LoadEveryEffectIntoTheMixer)->Unit(benchmark::kMillisecond);

}  // namespace
