// artsheet: draws every .svg below a folder into one PNG grid, each picture with its name.
// Usage: artsheet <art folder> <out.png> [cell px] [filter substring]
//        artsheet --scene <art folder> <out.png> [scenery name]   a mock run screen at 1280x720
//        artsheet --check <art folder>   every SVG uses only what the game's reader draws
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Tried in this order. The condensed face comes first, as its narrower letters fit more of a name
// into a cell's width.
const char* const kFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

// Returns the first font of the list that opens, at 11 points, or null when none does; main then
// still draws the grid, only without names. The caller closes the font, and must do so before
// TTF_Quit.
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
      // Squares at the right and bottom are cut to the box, so nothing spills into the padding or
      // the label. In a 100 px cell the squares start at 0, 8, ... 96, and the last one is 4 px
      // wide.
      SDL_Rect r{box.x + x, box.y + y, std::min(step, box.w - x), std::min(step, box.h - y)};
      // Column plus row number picks the shade: the corner square is even and gets b, its
      // neighbours to the right and below are odd and get a.
      SDL_FillRect(sheet, &r, ((x / step + y / step) % 2) ? a : b);
    }
  }
}

// One picture of the mock run screen, placed in cells (60 px at 1280x720, y from the top).
struct Placed {
  // Relative to the art folder; Scene joins the two.
  const char* file;
  // Left, top, width and height. Fractions are fine, as Scene multiplies by the cell size first
  // and then cuts to whole pixels.
  float x, y, w, h;
};

// Drawn in array order, so a later entry covers an earlier one: the bubble lies over the player
// and the time bar's fill over its frame. The screen is 12 cells high and about 21.3 wide, which
// puts the floor at y = 11. The third roof and floor pieces run from 16 to 24, and the blit clips
// what lies past the right edge.
const Placed kScene[] = {
    {"Scenery/Roof.svg", 0, 0, 8, 1}, {"Scenery/Roof.svg", 8, 0, 8, 1}, {"Scenery/Roof.svg", 16, 0, 8, 1},
    {"Scenery/Floor.svg", 0, 11, 8, 1}, {"Scenery/Floor.svg", 8, 11, 8, 1}, {"Scenery/Floor.svg", 16, 11, 8, 1},
    {"Actors/Obstacles/Rock_Medium.svg", 9, 9.2f, 3, 2}, {"Actors/Obstacles/Coral_Small.svg", 13, 9.2f, 2, 2},
    {"Actors/Obstacles/Kelp_Tall.svg", 17, 7.2f, 2, 4}, {"Actors/Obstacles/Swinging_Anchor.svg", 12, 0.6f, 2, 4},
    {"Actors/Obstacles/Drift_Plank.svg", 6, 4, 4, 1}, {"Actors/Obstacles/Giant_Pufferfish_idle.svg", 19, 2, 4, 4},
    {"Actors/Coins/Coin_Gold_0.svg", 6, 6, 1, 1}, {"Actors/Coins/Coin_Gold_1.svg", 7, 6, 1, 1},
    {"Actors/Coins/Coin_Silver_0.svg", 8, 6, 1, 1}, {"Actors/Coins/Coin_Bronze_0.svg", 9, 6, 1, 1},
    {"Actors/Coins/Coin_Pearl_0.svg", 10, 6, 1, 1}, {"Actors/Items/Item_Magnet.svg", 15, 5, 1, 1},
    {"Actors/Missiles/Rail_Line.svg", 0, 3.35f, 21.3f, 0.3f}, {"Actors/Missiles/Rail_Marker.svg", 20.3f, 3, 1, 1},
    {"Actors/Missiles/Missile_swim_0.svg", 16, 8, 2, 1}, {"Actors/Missiles/Hurdle_idle_0.svg", 3, 8.7f, 1.5f, 1.5f},
    {"Actors/Friends/Friend_Clownfish_idle_0.svg", 1.6f, 4.8f, 1.2f, 1.2f},
    {"Actors/Player/classic_swim_0.svg", 3, 5, 1.5f, 1.125f}, {"Effects/Bubble.svg", 2.6f, 5.2f, 0.3f, 0.3f},
    {"HUD/TimeBar_Frame.svg", 7, 0.2f, 8, 0.75f}, {"HUD/TimeBar_Fill.svg", 7.12f, 0.3f, 5.5f, 0.45f},
    {"HUD/Plate_Coin.svg", 0.3f, 0.2f, 3.2f, 0.8f}, {"HUD/Plate_Distance.svg", 0.3f, 1.1f, 3.2f, 0.8f},
    {"HUD/Plate_Score.svg", 17, 0.2f, 3.2f, 0.8f}, {"HUD/Pause_Button.svg", 20.2f, 0.1f, 1, 1},
    {"HUD/Fever_Gauge_Frame.svg", 0.3f, 10.8f, 5, 0.83f}, {"HUD/Booster_Slot.svg", 19.5f, 10.3f, 1.2f, 1.2f},
    {"HUD/Booster_Slot_Active.svg", 18.2f, 10.3f, 1.2f, 1.2f},
};

// Stretches one picture to exactly fill dst, without keeping its aspect as main's grid does. A
// file that can't be loaded is reported and leaves the sheet untouched; the false result lets
// Scene count it and carry on with the rest.
bool Draw(SDL_Surface* sheet, const fs::path& file, const SDL_Rect& dst) {
  SDL_Surface* pic = IMG_Load(file.c_str());
  if (!pic) {
    std::fprintf(stderr, "artsheet: %s: %s\n", file.c_str(), IMG_GetError());
    return false;
  }
  SDL_SetSurfaceBlendMode(pic, SDL_BLENDMODE_BLEND);
  // SDL_BlitScaled may write the clipped rectangle back through this pointer, so it works on a
  // copy of the caller's const dst.
  SDL_Rect at = dst;
  SDL_BlitScaled(pic, nullptr, sheet, &at);
  SDL_FreeSurface(pic);
  return true;
}

// Paints from back to front: a plain fill, four full-screen scenery layers, then kScene. Missing
// pictures don't stop it, so the PNG is still written and shows what could be drawn, but the
// result is 0 only if every picture loaded and the save worked.
int Scene(const fs::path& root, const char* out, const std::string& scenery) {
  const int cell = 60;
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!sheet) return 1;
  SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 10, 40, 80));
  int failures = 0;
  const char* const layers[] = {"_0_Water", "_1_Far", "_2_Mid", "_3_Near"};
  for (const char* layer : layers) {
    // The scenery name is both the folder and the file prefix: "Reef" gives
    // Scenery/Reef/Reef_0_Water.svg for the first layer. The layers must stay in this order, since
    // each is drawn over the one before.
    const fs::path file = root / "Scenery" / scenery / (scenery + layer + ".svg");
    failures += Draw(sheet, file, SDL_Rect{0, 0, 1280, 720}) ? 0 : 1;
  }
  for (const Placed& p : kScene) {
    // The player entry {3, 5, 1.5, 1.125} becomes x 180, y 300, width 90 and height 67, the last
    // cut down from 67.5.
    const SDL_Rect dst{static_cast<int>(p.x * cell), static_cast<int>(p.y * cell), static_cast<int>(p.w * cell),
                       static_cast<int>(p.h * cell)};
    failures += Draw(sheet, root / p.file, dst) ? 0 : 1;
  }
  const int saved = IMG_SavePNG(sheet, out);
  SDL_FreeSurface(sheet);
  std::printf("artsheet: scene %s, %d unreadable -> %s\n", scenery.c_str(), failures, out);
  return (saved == 0 && failures == 0) ? 0 : 1;
}

// Constructs the game's SVG reader ignores or draws wrongly, and outside references.
const char* const kUnsupported[] = {"<text", "<filter", "filter=", "<mask", "mask=", "<clipPath", "clip-path",
                                    "<pattern", "<use", "<symbol", "class=", "<style", "href=", "<image"};

// Collects matching files in sorted order, because a directory walk promises none and the grid
// should not change between runs. The filter is a case-sensitive substring of the whole path, root
// included, and an empty one matches everything. A walk error ends the loop early and stays in ec,
// so callers must test ec before they rely on the list.
std::vector<fs::path> SvgFiles(const fs::path& root, const std::string& filter, std::error_code& ec) {
  std::vector<fs::path> files;
  // Advancing with increment(ec) reports a failure through ec, where ++ would throw.
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it); it.increment(ec)) {
    const fs::path& p = it->path();
    if (p.extension() != ".svg") continue;
    if (!filter.empty() && p.string().find(filter) == std::string::npos) continue;
    files.push_back(p);
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Whether any pixel on the picture's border is drawn: a hint that a shape is cut off, unless the
// picture is meant to tile or stretch.
bool TouchesEdge(SDL_Surface* pic) {
  // Converting to one known 32-bit layout lets the reader below take alpha from the top byte of
  // each pixel, whatever format the loader returned.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(pic, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return false;
  auto at = [argb](int x, int y) {
    // Rows are pitch bytes apart, which can be more than width times 4, so the row is found in
    // bytes before x counts in pixels.
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch)[x] >> 24;
  };
  bool edge = false;
  // Alpha above 64 of 255, about a quarter, counts as drawn, so faint smoothing at the border
  // raises no note. Both loops stop at the first hit.
  for (int x = 0; x < argb->w && !edge; ++x) edge = at(x, 0) > 64 || at(x, argb->h - 1) > 64;
  for (int y = 0; y < argb->h && !edge; ++y) edge = at(0, y) > 64 || at(argb->w - 1, y) > 64;
  SDL_FreeSurface(argb);
  return edge;
}

// Unlike TouchesEdge, one pixel with any alpha at all is enough here, so a very faint picture
// still counts as drawn. False also comes back when the conversion fails, and Check then reports
// the picture as drawing nothing.
bool HasInk(SDL_Surface* pic) {
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(pic, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return false;
  bool ink = false;
  for (int y = 0; y < argb->h && !ink; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w && !ink; ++x) ink = (row[x] >> 24) != 0;
  }
  SDL_FreeSurface(argb);
  return ink;
}

// Tests the text of each file first and then the loaded picture. It goes through all files rather
// than stopping at the first fault, and one file can add several faults, so the total is not a
// number of bad files. Reaching the border is only a note and doesn't change the exit code.
int Check(const fs::path& root) {
  std::error_code ec;
  const std::vector<fs::path> files = SvgFiles(root, "", ec);
  if (ec || files.empty()) {
    std::fprintf(stderr, "artsheet: no .svg files under %s\n", root.c_str());
    return 1;
  }
  int faults = 0;
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string svg = text.str();
    if (svg.find("viewBox=") == std::string::npos) {
      std::fprintf(stderr, "%s: no viewBox\n", file.c_str());
      ++faults;
    }
    for (const char* bad : kUnsupported) {
      // This is a plain text search, not XML parsing, so a match inside an SVG comment counts too.
      if (svg.find(bad) != std::string::npos) {
        std::fprintf(stderr, "%s: uses %s\n", file.c_str(), bad);
        ++faults;
      }
    }
    SDL_Surface* pic = IMG_Load(file.c_str());
    if (!pic) {
      std::fprintf(stderr, "%s: unreadable: %s\n", file.c_str(), IMG_GetError());
      ++faults;
      continue;
    }
    if (!HasInk(pic)) {
      std::fprintf(stderr, "%s: draws nothing\n", file.c_str());
      ++faults;
    } else if (TouchesEdge(pic)) {
      std::printf("note: %s reaches its border\n", file.c_str());
    }
    SDL_FreeSurface(pic);
  }
  std::printf("artsheet: checked %zu pictures, %d faults\n", files.size(), faults);
  return faults == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // argc is tested first, so argv[1] is read only when it exists.
  if (argc >= 3 && std::string(argv[1]) == "--check") {
    if (SDL_Init(0) != 0) return 1;
    const int rc = Check(argv[2]);
    SDL_Quit();
    return rc;
  }
  if (argc >= 4 && std::string(argv[1]) == "--scene") {
    if (SDL_Init(0) != 0) return 1;
    IMG_Init(IMG_INIT_PNG);
    const int rc = Scene(argv[2], argv[3], argc > 4 ? argv[4] : "Reef");
    IMG_Quit();
    SDL_Quit();
    return rc;
  }
  if (argc < 3) {
    std::fprintf(stderr, "usage: artsheet <art folder> <out.png> [cell px] [filter]\n");
    return 2;
  }
  const fs::path root = argv[1];
  // Text that isn't a number reads as 0 and so ends up at the 32 px minimum, which also keeps the
  // divisions below away from zero.
  const int cell = argc > 3 ? std::max(32, std::atoi(argv[3])) : 120;
  const std::string filter = argc > 4 ? argv[4] : "";
  std::error_code ec;
  const std::vector<fs::path> files = SvgFiles(root, filter, ec);
  if (ec) {
    std::fprintf(stderr, "artsheet: cannot read %s: %s\n", root.c_str(), ec.message().c_str());
    return 1;
  }
  if (files.empty()) {
    std::fprintf(stderr, "artsheet: no .svg files under %s\n", root.c_str());
    return 1;
  }

  if (SDL_Init(0) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "artsheet: SDL start failed: %s\n", SDL_GetError());
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);
  // May be null; the label step below tests for it.
  TTF_Font* font = OpenFont();

  const int label = 14;
  const int pad = 4;
  // Aims at a sheet about 1800 px wide. With 120 px cells that is 1800 / 124 = 14 columns, fewer
  // if there are fewer files, and at least one even when a single cell is wider than 1800.
  const int columns = std::min<int>(static_cast<int>(files.size()), std::max(1, 1800 / (cell + pad)));
  // Rounds up, so a part-filled last row gets its space: 20 files in 14 columns give 33 / 14 = 2
  // rows.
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
      // The cell keeps its empty checkerboard, and the pictures after it stay in place because
      // position comes from i.
      continue;
    }
    // Fit inside the cell, keeping the aspect.
    const double scale = std::min(static_cast<double>(cell) / pic->w, static_cast<double>(cell) / pic->h);
    // A 200 x 100 picture in a 120 px cell has scale 0.6 and becomes 120 x 60, centred 30 px down.
    // Small pictures are enlarged the same way. The minimum of 1 keeps a very long, thin picture
    // from rounding to nothing.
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
        // A name wider than the cell is cropped at the right, not shrunk, so it can't run into the
        // next one.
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
  // An unreadable picture makes the exit code 1 even though the sheet was saved.
  return (saved == 0 && failures == 0) ? 0 : 1;
}
