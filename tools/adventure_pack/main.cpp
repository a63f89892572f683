// Checks the authored adventure levels against the tables and writes the "Adventure" content
// package the content server serves.
//   adventure_pack --data DIR [--art DIR] [--out DIR]    (no --out: check only)
#include "tools/adventure_pack/AdventurePack.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdio>

int main(int argc, char** argv) {
    CLI::App app{"Checks the adventure levels and writes the adventure package"};
    adventure_pack::PackSources sources;
    std::string data;
    std::string art;
    std::string out;
    app.add_option("--data", data, "The shipped data folder (tables, level files)")->required();
    app.add_option("--art", art, "The generated art folder (covers, level pictures)");
    app.add_option("--out", out, "Write the package into this folder");
    CLI11_PARSE(app, argc, argv);
    sources.ShippedData = data;
    sources.GeneratedData = art;

    std::vector<std::string> problems;
    bool ok = false;
    if (out.empty()) {
        problems = adventure_pack::CheckAdventureLevels(sources.ShippedData);
        ok = problems.empty();
    } else {
        ok = adventure_pack::WritePack(sources, out, problems);
    }
    for (const auto& problem : problems)
        fmt::print(stderr, "adventure_pack: {0}\n", problem);
    if (ok)
        fmt::print("adventure_pack: levels checked{0}\n", out.empty() ? "" : ", package written");
    return ok ? 0 : 1;
}
