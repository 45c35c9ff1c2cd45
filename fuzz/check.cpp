/*
 * Loads a file, exports everything it holds and loads the result, to find what gets lost or
 * reported on the way. CheckFile drives this, with a collector that keeps the loaded objects for
 * the export and for the comparison by id. A finding ends in Fail, which aborts so that the fuzzer
 * notices it.
 */
#include "check.h"

#include <cstdlib>
#include <iostream>

#include <google/protobuf/stubs/logging.h>

#include "support/round_trip.h"

namespace ZYN::fuzz {
namespace {

// Otherwise the parser logs each ill-formed string.
const google::protobuf::LogSilencer kSilencer;

void ExportAll(ZYNXExporter& exporter, const ZYNXUpdateImporter& importer,
               const test::Collector& collector) {
  test::ExportModel(exporter, importer.Universe(), collector);
  if (const SnapshotStream* stream = importer.QuerySnapshotStream()) exporter.Consume(*stream);
}

}  // namespace

void CheckFile(const std::filesystem::path& path) {
  const test::EventLog events;
  test::Collector collector;
  // The answer is dropped; the call only puts the input through this reader too.
  ZYNXImporter(test::PathOf(path)).QueryFile();
  // The one importer that reads both full files and change sets.
  ZYNXUpdateImporter importer(test::PathOf(path));
  importer.Context()->SetObjectCollector(&collector);
  importer.Context()->SetEventManager(&events);
  try {
    importer.Load();
    const test::Exported exported(
        [&](ZYNXExporter& exporter) { ExportAll(exporter, importer, collector); });
    // The noexcept makes an exception from the second load end the process. Otherwise the catch
    // below could swallow a NumericConverterException that our own export caused.
    const test::Import again = [&exported]() noexcept { return test::Import(exported.path()); }();
    if (!again.events().empty()) Fail(again.events().front().c_str());
    for (const auto& object : collector.objects()) {
      if (!again.collector().QueryObject(object->Id())) Fail("An object was lost.");
    }
  } catch (const NumericConverterException&) {
    // A keyframe's answer to an index beyond 32 bits.
  }
}

const std::filesystem::path& InputPath() {
  // Made once per process, so each input overwrites the one before.
  static const test::TempFolder folder;
  static const std::filesystem::path path = folder / "input.zynx";
  return path;
}

void Fail(const char* finding) {
  std::cerr << "Finding: " << finding << '\n';
  std::abort();
}

}  // namespace ZYN::fuzz
