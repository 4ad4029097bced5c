// artsheet: draws every .svg below a folder into one PNG grid, each picture with its name.
// Usage: artsheet <art folder> <out.png> [cell px] [filter substring]
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const kFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

TTF_Font* OpenFont() {
  for (const char* path : kFonts) {
    if (TTF_Font* font = TTF_OpenFont(path, 11)) return font;
  }
  return nullptr;
}

// A checkerboard behind each picture shows its transparent parts.
void FillChecker(SDL_Surface* sheet, const SDL_Rect& box) {
  const Uint32 a = SDL_MapRGB(sheet->format, 40, 48, 60);
  const Uint32 b = SDL_MapRGB(sheet->format, 52, 62, 76);
  const int step = 8;
  for (int y = 0; y < box.h; y += step) {
    for (int x = 0; x < box.w; x += step) {
      SDL_Rect r{box.x + x, box.y + y, std::min(step, box.w - x), std::min(step, box.h - y)};
      SDL_FillRect(sheet, &r, ((x / step + y / step) % 2) ? a : b);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: artsheet <art folder> <out.png> [cell px] [filter]\n");
    return 2;
  }
  const fs::path root = argv[1];
  const int cell = argc > 3 ? std::max(32, std::atoi(argv[3])) : 120;
  const std::string filter = argc > 4 ? argv[4] : "";
  std::vector<fs::path> files;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it); it.increment(ec)) {
    const fs::path& p = it->path();
    if (p.extension() != ".svg") continue;
    if (!filter.empty() && p.string().find(filter) == std::string::npos) continue;
    files.push_back(p);
  }
  if (ec) {
    std::fprintf(stderr, "artsheet: cannot read %s: %s\n", root.c_str(), ec.message().c_str());
    return 1;
  }
  if (files.empty()) {
    std::fprintf(stderr, "artsheet: no .svg files under %s\n", root.c_str());
    return 1;
  }
  std::sort(files.begin(), files.end());

  if (SDL_Init(0) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "artsheet: SDL start failed: %s\n", SDL_GetError());
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);
  TTF_Font* font = OpenFont();

  const int label = 14;
  const int pad = 4;
  const int columns = std::min<int>(static_cast<int>(files.size()), std::max(1, 1800 / (cell + pad)));
  const int rows = (static_cast<int>(files.size()) + columns - 1) / columns;
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, columns * (cell + pad) + pad,
                                                      rows * (cell + label + pad) + pad, 32,
                                                      SDL_PIXELFORMAT_ARGB8888);
  if (!sheet) {
    std::fprintf(stderr, "artsheet: %s\n", SDL_GetError());
    return 1;
  }
  SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 16, 20, 28));

  int failures = 0;
  for (size_t i = 0; i < files.size(); ++i) {
    const int col = static_cast<int>(i) % columns;
    const int row = static_cast<int>(i) / columns;
    SDL_Rect box{pad + col * (cell + pad), pad + row * (cell + label + pad), cell, cell};
    FillChecker(sheet, box);
    SDL_Surface* pic = IMG_Load(files[i].c_str());
    if (!pic) {
      std::fprintf(stderr, "artsheet: %s: %s\n", files[i].c_str(), IMG_GetError());
      ++failures;
      continue;
    }
    // Fit inside the cell, keeping the aspect.
    const double scale = std::min(static_cast<double>(cell) / pic->w, static_cast<double>(cell) / pic->h);
    SDL_Rect dst{0, 0, std::max(1, static_cast<int>(pic->w * scale)), std::max(1, static_cast<int>(pic->h * scale))};
    dst.x = box.x + (cell - dst.w) / 2;
    dst.y = box.y + (cell - dst.h) / 2;
    SDL_SetSurfaceBlendMode(pic, SDL_BLENDMODE_BLEND);
    SDL_BlitScaled(pic, nullptr, sheet, &dst);
    SDL_FreeSurface(pic);
    if (font) {
      const std::string name = files[i].stem().string();
      SDL_Surface* text = TTF_RenderUTF8_Blended(font, name.c_str(), SDL_Color{220, 230, 240, 255});
      if (text) {
        SDL_Rect at{box.x, box.y + cell + 1, std::min(text->w, cell), text->h};
        SDL_Rect src{0, 0, at.w, text->h};
        SDL_BlitSurface(text, &src, sheet, &at);
        SDL_FreeSurface(text);
      }
    }
  }
  const int saved = IMG_SavePNG(sheet, argv[2]);
  if (saved != 0) std::fprintf(stderr, "artsheet: cannot write %s: %s\n", argv[2], IMG_GetError());
  std::printf("artsheet: %zu pictures, %d unreadable -> %s\n", files.size(), failures, argv[2]);
  SDL_FreeSurface(sheet);
  if (font) TTF_CloseFont(font);
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  return (saved == 0 && failures == 0) ? 0 : 1;
}
