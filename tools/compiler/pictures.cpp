#include "tools/compiler/pictures.h"

#include <atomic>
#include <cmath>
#include <future>
#include <set>
#include <thread>

#include "platform/movie_format.h"
#include "tools/compiler/cache.h"
#include "tools/compiler/encoding.h"
#include "tools/compiler/values.h"

namespace vurna::art {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PixelBox, left, top, right, bottom)

namespace {

using nlohmann::json;

constexpr double kProbeDensity = 0.5;
// In units. Takes in what is too faint or too thin for the probe.
constexpr double kProbeMargin = 10;
// In units. A filter takes all beyond the canvas for clear, which would show along a cut edge.
constexpr double kFilterMargin = 8;
// Rendered lights are large and live as long as a picture needs them, so few files are in work.
constexpr std::size_t kFilesAtOnce = 8;

struct Job {
  Drawing drawing;
  std::size_t index = 0;
  std::size_t batch = 0;
  std::string digest;
  // What has to be rendered.
  PixelBox region;
};

// Takes the jobs in order. After a failure no further job is begun.
void runOnAllCores(std::vector<Job>& jobs, const std::function<void(Job&)>& work) {
  std::atomic<std::size_t> next = 0;
  const auto worker = [&] {
    try {
      for (std::size_t i = next++; i < jobs.size(); i = next++) work(jobs[i]);
    } catch (...) {
      next = jobs.size();
      throw;
    }
  };
  std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& each : workers) each = std::async(std::launch::async, worker);
  for (auto& each : workers) each.get();
}

Rect reachOf(const Drawing& drawing) {
  const Rect box = drawing.artwork.toMovie.apply(drawing.artwork.viewBox);
  if (!drawing.moves) return box;
  return {box.x - box.width / 2, box.y - box.height / 2, box.width * 2, box.height * 2};
}

// A coarse render finds where the ink is, filters and all.
void probe(Job& job, const Cache& cache) {
  const Drawing& drawing = job.drawing;
  const Rect reach = reachOf(drawing);
  job.digest = digestOf(drawing.artwork.description() + (drawing.moves ? "moves" : "stands"));
  const PixelBox ink = cache.get("ink " + job.digest, [&] {
    const PixelBox box = PixelBox::of(reach, kProbeDensity).grown(1);
    return json(drawing.artwork.render(box, kProbeDensity).inkBox());
  });
  if (ink.empty()) return;
  job.region = PixelBox::of(ink.area(kProbeDensity), drawing.density)
                   .grown(static_cast<int>(std::ceil(kProbeMargin * drawing.density)))
                   .intersected(PixelBox::of(reach, drawing.density));
  if (std::max(job.region.width(), job.region.height()) > movie_format::kMaxPictureSide) {
    drawing.artwork.where.fail("the picture that starts here is over " +
                               std::to_string(movie_format::kMaxPictureSide) +
                               " pixels a side: lower its c:density");
  }
}

json render(const Job& job) {
  const Drawing& drawing = job.drawing;
  const PixelBox canvas = job.region.grown(static_cast<int>(kFilterMargin * drawing.density));
  const Image whole = drawing.artwork.render(canvas, drawing.density).cropped(job.region);
  const PixelBox ink = whole.inkBox();
  if (ink.empty()) return nullptr;
  Image image = whole.cropped(ink);
  // A clear border keeps the edges smooth when the picture is turned or scaled.
  if (!image.isOpaque()) image = whole.cropped(ink.grown(1).intersected(job.region));
  for (const auto& light : drawing.lights) light->shineOn(image, drawing.density);

  json result{{"box", image.box()}};
  Picture picture = encodePicture(std::move(image));
  result["opaque"] = picture.opaque;
  for (Bytes& strip : picture.strips) result["strips"].push_back(json::binary(std::move(strip)));
  return result;
}

PlacedPicture pictureOf(const Job& job, const Cache& cache) {
  if (job.region.empty()) return {};
  std::string recipe = "picture " + job.digest + formatNumber(job.drawing.density) + " ";
  for (const auto& light : job.drawing.lights) recipe += light->description();
  const json made = cache.get(recipe, [&] { return render(job); });
  if (made.is_null()) return {};

  const PixelBox box = made.at("box");
  Picture picture{box.width(), box.height(), made.at("opaque")};
  for (const json& strip : made.at("strips")) picture.strips.push_back(strip.get_binary());
  return {std::make_shared<const Picture>(std::move(picture)), box.area(job.drawing.density)};
}

std::vector<Job> jobsFor(std::vector<Drawing> drawings) {
  std::set<const std::filesystem::path*> files;
  std::vector<Job> jobs;
  for (Drawing& drawing : drawings) {
    files.insert(drawing.artwork.where.file);
    jobs.push_back({std::move(drawing), jobs.size(), files.size() / kFilesAtOnce});
  }
  return jobs;
}

void shareEqualPictures(std::vector<PlacedPicture>& pictures) {
  const auto byContent = [](const auto& a, const auto& b) { return a->strips < b->strips; };
  std::set<std::shared_ptr<const Picture>, decltype(byContent)> distinct;
  for (PlacedPicture& placed : pictures) {
    if (placed.picture) placed.picture = *distinct.insert(placed.picture).first;
  }
}

}  // namespace

std::vector<PlacedPicture> makePictures(std::vector<Drawing> drawings,
                                        const std::filesystem::path& cacheFolder) {
  const Cache cache(cacheFolder);
  std::vector<Job> jobs = jobsFor(std::move(drawings));
  runOnAllCores(jobs, [&](Job& job) { probe(job, cache); });

  // Biggest first, so that no core is left alone with a large picture at the end.
  std::ranges::sort(jobs, {}, [](const Job& job) {
    return std::pair(job.batch, -job.region.width() * job.region.height());
  });
  std::vector<PlacedPicture> pictures(jobs.size());
  runOnAllCores(jobs, [&](Job& job) {
    pictures[job.index] = pictureOf(job, cache);
    job.drawing = {};
  });
  shareEqualPictures(pictures);
  return pictures;
}

}  // namespace vurna::art
