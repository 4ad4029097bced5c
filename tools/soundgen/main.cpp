// soundgen: synthesises every clip of the game into a content-shaped folder
// (Sound/, Sound_bgm/, Sound_voice/) that the bundle builder packs beside content/.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/soundgen/Recipes.h"
#include "tools/soundgen/WavFile.h"

namespace {

// Turns each recipe into a WAVE file under the output folder and rewrites just those whose bytes
// differ from what is on disk. main parses the options, then lets CheckTable compare the optional
// table with the recipe list, and only after that synthesises clips one by one. Helpers hand
// failures back to main, which reports them through Fail and exits with 1; clips already replaced
// by then stay in place.
constexpr const char* kUsage =
    "usage: soundgen --out DIR [--table FILE]\n"
    "  Writes every clip into DIR/Sound, DIR/Sound_bgm and DIR/Sound_voice, touching only the\n"
    "  files whose bytes change; --table (content/Tables/sound.txt) must name no clip without a\n"
    "  recipe here.\n";

// Returns the exit code as well as printing, so main can report and stop in a single return
// statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "soundgen: error: %s\n", message.c_str());
    return 1;
}

// Any type other than "2" or "3", including an empty cell, falls back to Sound.
const char* FolderOfType(const std::string& type) {
    if (type == "2") return "Sound_bgm";
    if (type == "3") return "Sound_voice";
    return "Sound";
}

// Every row's file must have a recipe in its channel's folder.
bool CheckTable(const std::filesystem::path& table, std::string& error) {
    std::ifstream in(table, std::ios::binary);
    if (!in) {
        error = "cannot read " + table.string();
        return false;
    }
    // Maps file name to folder; if two recipes share a file name, the later one's folder is the
    // one compared.
    std::map<std::string, std::string> made;
    for (const soundgen::Recipe& r : soundgen::Recipes()) made[r.file] = r.folder;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // The stream is binary, so a CRLF line ending may leave its '\r' on the last cell, where
        // it would spoil the file name lookup.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::vector<std::string> cells;
        std::stringstream cellsIn(line);
        // getline yields no cell after a trailing comma: "7,2,1," gives three cells and is
        // rejected below, while cells past the fourth are ignored.
        for (std::string cell; std::getline(cellsIn, cell, ',');) cells.push_back(cell);
        if (cells.size() < 4) {
            error = table.string() + ":" + std::to_string(number) + ": expected id,type,loop,filename";
            return false;
        }
        const auto it = made.find(cells[3]);
        // The folder must match too: a row of type "2" naming a clip whose recipe goes to Sound
        // fails.
        if (it == made.end() || it->second != FolderOfType(cells[1])) {
            error = table.string() + ":" + std::to_string(number) + ": no recipe makes " + FolderOfType(cells[1]) +
                    "/" + cells[3] + " for " + cells[0];
            return false;
        }
    }
    return true;
}

// A file that cannot be opened counts as different, which is how a clip missing from disk gets
// written.
bool SameBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    const std::vector<uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return old == bytes;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out, table;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        // Every option from here on takes a value, so help is handled earlier.
        if (i + 1 >= argc) return Fail("missing value after " + std::string(arg) + "\n" + kUsage);
        const char* value = argv[++i];
        if (arg == "--out") out = value;
        else if (arg == "--table") table = value;
        else return Fail("unknown option " + std::string(arg) + "\n" + kUsage);
    }
    if (out.empty()) return Fail(std::string("--out is required\n") + kUsage);
    std::string error;
    // Runs before the first write, so a rejected table leaves the output folder untouched.
    if (!table.empty() && !CheckTable(table, error)) return Fail(error);

    int written = 0;
    for (const soundgen::Recipe& r : soundgen::Recipes()) {
        const std::filesystem::path file = out / r.folder / r.file;
        const std::vector<uint8_t> bytes = soundgen::WavBytes(r.make().Pcm(), soundgen::kRate);
        if (SameBytes(file, bytes)) continue;
        std::error_code ec;
        // The result in ec is not tested here; a folder that could not be made shows up as a
        // failed write below.
        std::filesystem::create_directories(file.parent_path(), ec);
        // Written beside and renamed, so an interrupted build never leaves half a clip.
        const std::filesystem::path temporary = file.string() + ".part";
        {
            std::ofstream o(temporary, std::ios::binary | std::ios::trunc);
            o.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            if (!o) return Fail("cannot write " + temporary.string());
        }
        // The block above has closed the stream by now, and the rename replaces an existing clip.
        std::filesystem::rename(temporary, file, ec);
        if (ec) return Fail("cannot replace " + file.string() + ": " + ec.message());
        ++written;
    }
    std::printf("soundgen: %zu clips in %s (%d rewritten)\n", soundgen::Recipes().size(), out.string().c_str(), written);
    return 0;
}
