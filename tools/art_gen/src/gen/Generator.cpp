/*
 * Runs the catalogue's jobs on several threads and records what they wrote in a manifest. Workers
 * take job numbers from a shared counter, and each result or error goes into a slot of its own, so
 * the slots need no lock. Once the threads have joined, errors are rethrown before the entries are
 * sorted and the manifest is written.
 */
#include "gen/Generator.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "io/Png.h"
#include "pack/Atlas.h"

namespace artgen {

void writeJson(const nlohmann::json& j, const std::filesystem::path& path) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << j.dump(2) << '\n';
    // A failed open also leaves the stream in a failed state, so this check covers that as well.
    if (!out) throw std::runtime_error("art_gen - cannot write " + path.string());
}

namespace {

AtlasEntry runAtlas(const AtlasJob& job, const std::filesystem::path& outDir) {
    const Atlas atlas = buildAtlas(job.name, job.draw());
    const std::filesystem::path image = job.folder / (job.name + ".png");
    const std::filesystem::path frames = job.folder / (job.name + ".json");
    writePng(atlas.page, outDir / image);
    writeJson(framesJson(atlas, image.filename().string()), outDir / frames);
    AtlasEntry e{job.name,
                 job.theme,
                 image.generic_string(),
                 frames.generic_string(),
                 atlas.page.width,
                 atlas.page.height,
                 {}};
    for (const Frame& f : atlas.frames)
        e.sprites.push_back({f.name, f.w, f.h, f.border});
    return e;
}

ImageEntry runImage(const ImageJob& job, const std::filesystem::path& outDir) {
    const Image img = job.draw();
    writePng(img, outDir / job.file);
    return {job.name, job.theme, job.file.generic_string(), img.width(), img.height(), job.border};
}

}  // namespace

Manifest generate(const TextRasterizer& text, const GeneratorOptions& options) {
    std::filesystem::create_directories(options.outDir);
    // Done before any job starts, or a failed run would leave the previous manifest beside newer
    // files.
    std::filesystem::remove(options.outDir / kManifestFile);
    const Catalogue cat = catalogue(text, options.catalogue);

    const std::size_t atlasCount = cat.atlases.size();
    const std::size_t total = atlasCount + cat.images.size();
    std::vector<AtlasEntry> atlases(atlasCount);
    std::vector<ImageEntry> images(cat.images.size());
    std::vector<std::exception_ptr> errors(total);

    // Atlases first: they are the longest jobs, so starting them early keeps threads busy.
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        // Each number is handed out once. With 8 atlases, number 10 is images[2].
        for (std::size_t i = next++; i < total; i = next++) {
            try {
                if (i < atlasCount) {
                    atlases[i] = runAtlas(cat.atlases[i], options.outDir);
                } else {
                    images[i - atlasCount] = runImage(cat.images[i - atlasCount], options.outDir);
                }
            } catch (...) {
                // An exception leaving a thread would end the program, so it is kept here and the
                // other jobs carry on.
                errors[i] = std::current_exception();
            }
        }
    };
    // hardware_concurrency may return 0 when the count is unknown.
    const unsigned hw = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t threads = std::min<std::size_t>(
        total, options.threads > 0 ? static_cast<unsigned>(options.threads) : hw);
    {
        std::vector<std::jthread> pool;
        // Starts at 1 because the calling thread works too: 4 threads means 3 in the pool. They
        // join when the pool goes out of scope, before the results are read.
        for (std::size_t t = 1; t < threads; ++t)
            pool.emplace_back(worker);
        worker();
    }
    // First by job number, not by time.
    for (const std::exception_ptr& e : errors) {
        if (e) std::rethrow_exception(e);
    }

    Manifest m{std::move(atlases), std::move(images)};
    std::sort(m.atlases.begin(), m.atlases.end(),
              [](const AtlasEntry& a, const AtlasEntry& b) { return a.name < b.name; });
    // Sorted by file because names such as "bg_game" repeat across themes.
    std::sort(m.images.begin(), m.images.end(),
              [](const ImageEntry& a, const ImageEntry& b) { return a.file < b.file; });
    writeJson(toJson(m), options.outDir / kManifestFile);
    return m;
}

}  // namespace artgen
