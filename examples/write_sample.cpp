// Writes a small assembly: a bench made of a seat and two legs.

#include <fstream>
#include <iostream>

#include <zynx/zynx.h>

#include "event_printer.h"
#include "sample_model.h"

namespace {

using namespace sample;

// Builds the whole model as local objects and hands them over one by one. The exporter is declared
// after them, so it is destroyed first, while the model and the event manager still exist.
void WriteBench(const UTF16String& path, const UTF16String& image, const EventManager& events) {
  const Texture grain("grain", u"Oak grain", image);
  const Style oak("oak", u"Oak", grain);
  const FrontCamera camera("front", u"From the front");

  // The database owns its properties, and they own their values.
  PropertyDatabase properties;
  properties.AddProperty(new PropertySingle("wood", u"Wood", new ValueWString(u"oak")));
  properties.AddProperty(new PropertySingle("mass", u"Mass in kg", new ValueDouble(18.5)));

  const Box board("board", u"Board", {1200, 300, 40}, oak);
  Part seat("seat", u"Seat");
  seat.children.emplace_back(&board);
  const Box slab("slab", u"Slab", {40, 300, 410}, oak);
  Part leg("leg", u"Leg");
  leg.children.emplace_back(&slab);

  // Both legs are one part placed twice. The slab is 410 high, so the seat starts at Z 410. The
  // legs are 40 wide: the left one starts at 100 and the right one ends at 1060 + 40 = 1100, which
  // leaves 100 free at each end of the 1200 board.
  const Instance instances[] = {{"top", u"Top", seat, {0, 0, 410}},
                                {"left", u"Left", leg, {100, 0, 0}},
                                {"right", u"Right", leg, {1060, 0, 0}}};
  Assembly bench("bench", u"Bench");
  bench.properties = {"wood", "mass"};
  for (const Instance& instance : instances) bench.children.emplace_back(&instance);
  RootFile file("file", u"Sample");
  file.children.emplace_back(&bench);
  const IUniverse universe;

  ZYNXExporter exporter(path);
  // Set before the first export, so that events from any of the calls below are reported.
  exporter.Context()->SetEventManager(&events);
  exporter.Export(&universe);
  exporter.ExportPropertyDatabase(&properties);
  exporter.Export(&file);
  exporter.Export(&bench);
  for (const Instance& instance : instances) exporter.Export(&instance);
  for (const Part* part : {&seat, &leg}) exporter.Export(part);
  for (const Box* mesh : {&board, &slab}) exporter.Export(mesh);
  exporter.Export(&oak);
  exporter.Export(&grain);
  exporter.Export(&camera);
  exporter.ExportRoot();
}  // The exporter's destructor packs the image and writes the file.

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "Usage: write_sample FILE\n";
    return 2;
  }
  const EventPrinter events;
  // Declared outside the try block so that the cleanup sees it. It stays empty if no folder could
  // be made, and then nothing is removed.
  UTF8String folder;
  try {
    folder = UTF8String(IOUtil::ZYNTempFolderPath());
    const UTF8String image = folder + "/oak.ppm";
    // The temporary stream closes at the end of this statement, so the image is complete before
    // the exporter reads it.
    std::ofstream(image.Data()) << "P3 2 1 255  193 154 107  160 120 80\n";
    WriteBench(UTF16String(UTF8String(argv[1])), UTF16String(image), events);
  } catch (const std::exception& error) {
    events.PrintError(error);
  }
  // Must come after WriteBench, whose exporter copies the image in only when it is destroyed.
  if (!folder.IsEmpty()) IOUtil::RemoveAll(folder);
  // The exporter's destructor does not throw, so a failed write shows only in the events.
  return events.ExitStatus();
}
