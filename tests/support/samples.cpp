/*
 * Turns the text files beneath the samples folder into protobuf messages and builds a model from
 * them. A file's first line names its message type, and its stem decides whether it becomes an
 * object or a fixed record. The list is read on first use and then kept for the lookups by name
 * and for the model.
 */
#include "support/samples.h"

#include <algorithm>
#include <stdexcept>

#include "container/records.h"
#include "support/files.h"

namespace ZYN::test {
namespace {

namespace pb = google::protobuf;

Sample ReadSample(const std::filesystem::path& path) {
  constexpr std::string_view kHeader = "# proto-message: ";
  const std::string text = ReadFile(path);
  // The name runs from the end of the 17-character header to the line break: for
  // "ZYNX.PBIUniverse" the break is at 33, which leaves 16 characters.
  const pb::Descriptor* type = pb::DescriptorPool::generated_pool()->FindMessageTypeByName(
      text.substr(kHeader.size(), text.find_first_of("\r\n") - kHeader.size()));
  if (!type) throw std::runtime_error("No message is named in " + path.string());
  std::shared_ptr<pb::Message> record(
      pb::MessageFactory::generated_factory()->GetPrototype(type)->New());
  // The header line can stay in the text, because "#" starts a comment in text format.
  ParseText(text, *record);

  Sample sample = {path.stem().string(), std::nullopt, record};
  // "MATERIAL-layer" is looked up as "MATERIAL". Without a hyphen, find gives npos and the whole
  // stem is tried; a stem that is no kind, such as "universe", leaves `kind` empty.
  if (ObjectKind kind = {};
      Kinds::PBSCOType_Parse(sample.name.substr(0, sample.name.find('-')), &kind)) {
    sample.kind = kind;
  }
  return sample;
}

std::vector<Sample> ReadSamples() {
  std::vector<Sample> samples;
  for (const auto& file : std::filesystem::recursive_directory_iterator(ZYNX_SAMPLES_FOLDER)) {
    if (file.path().extension() == ".txtpb") samples.push_back(ReadSample(file.path()));
  }
  // Directory iteration has no fixed order, so sorting is what gives SampleModel the same order on
  // every machine.
  std::sort(samples.begin(), samples.end(),
            [](const Sample& a, const Sample& b) { return a.name < b.name; });
  return samples;
}

}  // namespace

const std::vector<Sample>& Samples() {
  static const std::vector<Sample> samples = ReadSamples();
  return samples;
}

const Sample& SampleNamed(std::string_view name) {
  for (const Sample& sample : Samples()) {
    if (sample.name == name) return sample;
  }
  throw std::runtime_error("No such sample: " + std::string(name));
}

RawFile SampleModel() {
  RawFile file;
  file.root.mutable_full_metadata()->set_root_object_id("FILE");
  for (const Sample& sample : Samples()) {
    if (sample.kind) {
      file.AddObject(*sample.kind, Serialize(*sample.record).value(), sample.name + ".zx");
    } else {
      file.AddFixedRecord(sample.name + ".zx", Serialize(*sample.record).value());
    }
  }
  return file;
}

}  // namespace ZYN::test
