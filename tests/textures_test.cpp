/*
 * Checks how textures, decals, lights and render styles carry images, both embedded in the record
 * and as files beside it. The first tests read or export single records and look at the values,
 * the exceptions and the reported events. The helpers further down build four objects that name
 * texture files, export them while those files exist, and check that a load extracts them again.
 * These helpers share one order, texture, rect, dome, style, which ties a path to its object.
 */
#include "support/matchers.h"
#include "zynx_idecal_material_texture.pb.h"
#include "zynx_ilight.pb.h"
#include "zynx_imaterialx_render_style.pb.h"

namespace ZYN::test {
namespace {

using Texture = IMaterialTexture;

// Fetches two values that a getter hands out through reference parameters. A getter that answers
// anything but kSpecified fails the test, but the pair is still returned, value-initialized unless
// the getter wrote to it.
template <typename Value>
std::pair<Value, Value> PairOf(const Texture& texture,
                               IsValueSpecifiedEnum (Texture::*getter)(Value&, Value&) const) {
  std::pair<Value, Value> pair;
  EXPECT_EQ((texture.*getter)(pair.first, pair.second), kSpecified);
  return pair;
}

TEST(TexturesTest, ReadsATextureAndADecal) {
  const Loaded<Texture> texture(SampleNamed("MATERIAL_TEXTURE"), "p:");
  EXPECT_EQ(Ask(*texture, &Texture::TextureType), Texture::MaterialTextureTypeEnum::kEmbedded);
  EXPECT_EQ(Ask(*texture, &Texture::TextureImageType), Texture::ImageTypeEnum::kIff);
  EXPECT_EQ(PairOf(*texture, &Texture::TextureImageDimensions), std::pair(640, -480));
  EXPECT_EQ(PairOf(*texture, &Texture::TextureCenter), std::pair(1.0, 2.0));
  EXPECT_EQ(PairOf(*texture, &Texture::TextureOffset), std::pair(3.0, 4.0));
  EXPECT_EQ(PairOf(*texture, &Texture::TextureScale), std::pair(5.0, 6.0));
  EXPECT_EQ(PairOf(*texture, &Texture::TextureSizeForScale), std::pair(7.0, 8.0));
  EXPECT_EQ(Ask(*texture, &Texture::RotateAngle), 9.0);
  EXPECT_EQ(Ask(*texture, &Texture::ProjectionType),
            Texture::TextureProjectionTypeEnum::kPerspective);
  EXPECT_EQ(Ask(*texture, &Texture::ProcedureU), Texture::TextureWrapEnum::kClamp);
  EXPECT_EQ(Ask(*texture, &Texture::RepeatU), 10.0);
  EXPECT_EQ(Ask(*texture, &Texture::ProcedureV), Texture::TextureWrapEnum::kMirrored);
  EXPECT_EQ(Ask(*texture, &Texture::RepeatV), 11.0);
  EXPECT_EQ(Ask(*texture, &Texture::ProceduralName), u"marble");

  const Loaded<IDecalMaterialTexture> decal(SampleNamed("DECAL_MATERIAL_TEXTURE"), "p:");
  EXPECT_EQ(Ask(*decal, &IDecalMaterialTexture::Transparency), 0.25);
}

TEST(TexturesTest, AnEmptyRecordSpecifiesNothing) {
  // The record has no id, and the prefix "p:" does not give it one: the export below is found
  // under the empty id and has an empty `object`.
  const Loaded<Texture> decal(Kinds::DECAL_MATERIAL_TEXTURE, ZYNX::PBIDecalMaterialTexture(), "p:");
  EXPECT_EQ(decal->EmbeddedTextureImage(0, nullptr), kNotSpecified);
  EXPECT_TRUE(SameAsText(Exported(*decal).RecordOf<ZYNX::PBIDecalMaterialTexture>(""),
                         "material_texture { object {} }"));
}

// The sample's image has 5 bytes, one of them zero. A negative buffer size throws, 4 is too small
// and leaves the buffer as it was, and 7 takes the image and leaves the last two dashes alone.
TEST(TexturesTest, AnEmbeddedImageIsCopiedOnlyIntoABufferThatHoldsIt) {
  const Loaded<Texture> texture(SampleNamed("MATERIAL_TEXTURE"));
  EXPECT_EQ(Ask(*texture, &Texture::EmbeddedTextureImageSize), 5);
  std::string buffer = "-------";
  EXPECT_THROW(texture->EmbeddedTextureImage(-1, buffer.data()), NumericConverterException);
  EXPECT_EQ(texture->EmbeddedTextureImage(4, buffer.data()), kNotSpecified);
  EXPECT_EQ(buffer, "-------");
  EXPECT_EQ(texture->EmbeddedTextureImage(7, buffer.data()), kSpecified);
  // The length is given because the literal has a zero byte in it, at which a plain C string would
  // end.
  EXPECT_EQ(buffer, std::string("\211P\0NG--", 7));
}

TEST(TexturesTest, ANegativeImageSizeFailsTheExport) {
  class Broken : public HostObject<Texture> {
    IsValueSpecifiedEnum EmbeddedTextureImageSize(int& size) const override {
      size = -1;
      return kSpecified;
    }
  };
  // The export runs inside the constructor of Exported, so constructing the object is enough to
  // see the exception.
  EXPECT_THROW(Exported{Broken()}, NumericConverterException);
}

// An image of no bytes is not the same as no image. The field must be present in the record
// although it is empty, and after loading the size must be specified as 0 rather than unspecified.
TEST(TexturesTest, AnEmptyEmbeddedImageTravels) {
  class Empty : public HostObject<Texture> {
    IsValueSpecifiedEnum EmbeddedTextureImageSize(int& size) const override {
      size = 0;
      return kSpecified;
    }
    IsValueSpecifiedEnum EmbeddedTextureImage(int /*size*/, char* /*image*/) const override {
      return kSpecified;
    }
  };
  const Exported exported{Empty()};
  EXPECT_TRUE(exported.RecordOf<ZYNX::PBIMaterialTexture>("host").has_embedded_texture_image());
  const Import model(exported.path());
  EXPECT_EQ(Ask(model.collector().Get<Texture>("host"), &Texture::EmbeddedTextureImageSize), 0);
}

TEST(TexturesTest, AMissingFileIsReportedAndKeepsItsPath) {
  // The temporary Loaded lives until the end of this full expression, and by then the constructor
  // of Exported has finished writing. Text format turns each double backslash into one, so the
  // record holds a path with backslashes, while the event and the written record have forward
  // slashes.
  const Exported exported(*Loaded<Texture>(
      Kinds::MATERIAL_TEXTURE,
      Parse<ZYNX::PBIMaterialTexture>(R"(texture_file_reference: "C:\\nowhere\\wood.png")")));
  EXPECT_THAT(exported.events(), ElementsAre("writer: File can not be found: C:/nowhere/wood.png"));
  EXPECT_EQ(exported.RecordOf<ZYNX::PBIMaterialTexture>("").texture_file_reference(),
            "C:/nowhere/wood.png");
}

// Four objects, one for each way of naming a texture file, and each with a file of its own.
RawFile ObjectsNaming(const std::vector<std::string>& paths) {
  // `paths` needs four elements, in the order texture, rect, dome, style.
  auto texture = Parse<ZYNX::PBIMaterialTexture>(R"(object { id: "texture" })");
  texture.set_texture_file_reference(paths[0]);
  auto rect = Parse<ZYNX::PBILight>(R"(object { id: "rect" })");
  rect.mutable_rect()->set_texture_file(paths[1]);
  auto dome = Parse<ZYNX::PBILight>(R"(object { id: "dome" })");
  dome.mutable_dome()->set_texture_file(paths[2]);
  auto style = Parse<ZYNX::PBIMaterialXRenderStyle>(R"(
      render_style { object { id: "style" } }
      file_references { source_file_ref: "nowhere/image" })");
  // The style has two names for its file: the source reference, by which FilesNamedBy asks for it,
  // and the resolved one, which holds the real path.
  style.mutable_file_references(0)->set_resolved_file_ref(paths[3]);

  RawFile file;
  file.AddObject(Kinds::MATERIAL_TEXTURE, texture.SerializeAsString(), "texture.zx");
  file.AddObject(Kinds::LIGHT, rect.SerializeAsString(), "rect.zx");
  file.AddObject(Kinds::LIGHT, dome.SerializeAsString(), "dome.zx");
  file.AddObject(Kinds::MATERIALX_STYLE, style.SerializeAsString(), "style.zx");
  return file;
}

// The cast is to a reference, so a light of another shape throws std::bad_cast instead of giving a
// null pointer.
template <typename Shape>
UTF16String TextureFileOf(const ILight& light) {
  const auto& shape = dynamic_cast<const Shape&>(*Ask(light, &ILight::LightShapeData).value());
  return Ask(shape, &Shape::TextureFile).value();
}

// Returns the paths in the order in which ObjectsNaming takes them, so that the contents can be
// compared as a list.
std::vector<std::filesystem::path> FilesNamedBy(const Collector& objects) {
  return {
      PathOf(Ask(objects.Get<Texture>("texture"), &Texture::TextureFileReference).value()),
      PathOf(TextureFileOf<IRectLightData>(objects.Get<ILight>("rect"))),
      PathOf(TextureFileOf<IDomeLightData>(objects.Get<ILight>("dome"))),
      PathOf(objects.Get<IMaterialXRenderStyle>("style").ResolvedFileReference(u"nowhere/image"))};
}

// The files exist only as long as this takes.
Exported ExportWithFilesNamed(const std::string& name) {
  const TempFolder folder;
  std::vector<std::string> paths;
  // The four files have the same name in different subfolders, and the text in each is its user's
  // name. Mixing up two of them on the way therefore shows in the contents.
  for (const std::string user : {"texture", "rect", "dome", "style"}) {
    const std::filesystem::path path = folder / std::string(user).append("/").append(name);
    WriteFile(path, user);
    paths.emplace_back(UTF8String(PathOf(path)).View());
  }
  // The export is complete before `folder` goes out of scope, so the files are still there to be
  // copied into the archive.
  return Import(ObjectsNaming(paths)).ExportAgain();
}

void ExpectExtractedForTheImportersLife(const Exported& exported, const std::string& name) {
  EXPECT_THAT(exported.events(), IsEmpty());
  // Held in an optional so that the importer can be destroyed in the middle of the function, while
  // the paths are kept for the check that follows.
  std::optional<Import> model(exported.path());
  EXPECT_THAT(model->events(), IsEmpty());
  const std::vector<std::filesystem::path> files = FilesNamedBy(model->collector());
  std::vector<std::string> contents;
  for (const std::filesystem::path& file : files) {
    // Extraction must keep the file name itself, although four files share it; the differing
    // contents show that none has replaced another.
    EXPECT_EQ(UTF8String(PathOf(file.filename())).View(), name);
    contents.push_back(ReadFile(file));
  }
  EXPECT_THAT(contents, ElementsAre("texture", "rect", "dome", "style"));

  // The extracted files belong to the importer and must be gone once it is destroyed.
  model.reset();
  for (const std::filesystem::path& file : files) EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(TexturesTest, FilesOfOneNameTravelThroughTwoExports) {
  for (const std::string name : {"wood.png", "Größe 木😀.png"}) {
    SCOPED_TRACE(name);
    const Exported first = ExportWithFilesNamed(name);
    // One of the four keeps its plain name in the archive.
    EXPECT_NE(EntryBytes(first.path(), "TextureFileRefs/" + name), std::nullopt);
    ExpectExtractedForTheImportersLife(first, name);

    // Here the sources are the files that the temporary Import extracted. It lives until the end
    // of the statement, so they exist while the second archive is written.
    const Exported second = Import(first.path()).ExportAgain();
    ExpectExtractedForTheImportersLife(second, name);
  }
}

}  // namespace
}  // namespace ZYN::test
