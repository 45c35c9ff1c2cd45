/*
 * Loads files, parts, assemblies, instances and the objects that gather others, compares what
 * their interfaces answer with the stored records, and checks the records that an export writes
 * for them. The reading tests mostly go through Loaded, which takes a sample or a record parsed
 * from text. Many of them load with the prefix "p:", so an expected id also shows whether its
 * field takes the prefix. The writing tests hand a loaded object or a small host class to Exported
 * and compare the resulting record with text. Many expectations depend on the content of the
 * shared samples, so changing a sample can break tests here.
 */
#include "support/matchers.h"
#include "zynx_iassembly.pb.h"
#include "zynx_ifile.pb.h"
#include "zynx_igeometric_set.pb.h"
#include "zynx_igroup.pb.h"
#include "zynx_iinstance.pb.h"
#include "zynx_ilayer.pb.h"
#include "zynx_ilod.pb.h"
#include "zynx_ipart.pb.h"

namespace ZYN::test {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

// Each set holds one id that differs from all the others, so a getter that reads the wrong list
// fails. The ids are expected with the prefix, so the caller must have loaded the object with
// "p:".
void ExpectSampleAttributeSets(const IAttributeSets& sets) {
  EXPECT_EQ(sets.StyleSet(), IdSet{"p:style"});
  EXPECT_EQ(sets.TextureSet(), IdSet{"p:texture"});
  EXPECT_EQ(sets.LayerSet(), IdSet{"p:layer"});
  EXPECT_EQ(sets.GroupSet(), IdSet{"p:group"});
  EXPECT_EQ(sets.LODSet(), IdSet{"p:lod"});
  EXPECT_EQ(sets.CameraSet(), IdSet{"p:camera"});
  EXPECT_EQ(sets.ViewSet(), IdSet{"p:view"});
  EXPECT_EQ(sets.MaterialSet(), IdSet{"p:material"});
  EXPECT_EQ(sets.LightSet(), IdSet{"p:light"});
  EXPECT_EQ(sets.AnimationSet(), IdSet{"p:animation"});
}

TEST(StructureTest, ReadsAFile) {
  const Loaded<IFile> file(SampleNamed("FILE"), "p:");
  ExpectSampleAttributeSets(*file);
  EXPECT_EQ(ChildrenOf(*file), (IdSet{"p:ASSEMBLY", "p:PART"}));
  EXPECT_TRUE(file->IsRoot());
  EXPECT_EQ(Ask(*file, &IUnit::DisplayLengthUnit), UnitTypeEnum::kInch);
  EXPECT_EQ(Ask(*file, &IFile::FileFullPath), u"C:\\models\\root.asm");
  EXPECT_EQ(Ask(*file, &IFile::TimeStamp), TimeAt(3000));

  UTF8String id;
  UTF16String path;
  EXPECT_EQ(file->RefFileIdAndPath(0, id, path), kSpecified);
  // Index 1 has nothing to give, and the call must then leave its outputs alone: the two checks
  // below still expect the id and path that index 0 filled in.
  EXPECT_EQ(file->RefFileIdAndPath(1, id, path), kNotSpecified);
  EXPECT_EQ(id, "other file");
  EXPECT_EQ(path, u"other.prt");
}

std::vector<CustomProperty> CustomPropertiesOf(const FileProperties& properties) {
  std::vector<CustomProperty> list;
  // The size of the list doubles as the next index, so the loop asks for 0, 1, 2 and so on, and
  // ends at the first index that is not specified. A gap in the middle would hide everything after
  // it. The same property object is refilled on each pass, and push_back stores a copy.
  for (CustomProperty property; properties.CustomPropertyAt(list.size(), property);) {
    list.push_back(property);
  }
  return list;
}

TEST(StructureTest, ReadsFileProperties) {
  const Loaded<IFile> file(SampleNamed("FILE"));
  const FileProperties& properties = *file->FileProperties();
  EXPECT_EQ(Ask(properties, &FileProperties::Title), u"title");
  EXPECT_EQ(Ask(properties, &FileProperties::Author), u"author");
  EXPECT_EQ(Ask(properties, &FileProperties::Organization), u"organization");
  EXPECT_EQ(Ask(properties, &FileProperties::Description), u"description");
  EXPECT_EQ(Ask(properties, &FileProperties::OriginalSystem), u"system");
  EXPECT_EQ(Ask(properties, &FileProperties::PartNumber), u"number");
  EXPECT_EQ(Ask(properties, &FileProperties::Revision), u"");
  EXPECT_EQ(Ask(properties, &FileProperties::Preprocessor), u"preprocessor");
  EXPECT_EQ(Ask(properties, &FileProperties::Authorisation), u"authorisation");
  EXPECT_EQ(Ask(properties, &FileProperties::CreationDate), TimeAt(1000));
  EXPECT_EQ(Ask(properties, &FileProperties::MassUnit), UnitTypeEnum::kKilogram);
  EXPECT_EQ(Ask(properties, &FileProperties::TimeUnit), UnitTypeEnum::kHour);
  // There is one property for each type of value that is read: text, integer, double, bool and
  // time. ElementsAre also fixes their order and rejects any extra property.
  EXPECT_THAT(CustomPropertiesOf(properties),
              ElementsAre(CustomProperty(u"text", u"wide"), CustomProperty(u"int", -7),
                          CustomProperty(u"double", 2.5), CustomProperty(u"bool", false),
                          CustomProperty(u"time", TimeAt(2000).Value())));
}

TEST(StructureTest, AFileAnswersOnlyWhatItCanRepresent) {
  // Each field here is present but gives no usable answer, apart from the last property. The time
  // stamp has nanoseconds but zero seconds, which counts as no time. Among the properties, a float
  // is not a type that is read, an empty time has zero seconds too, and the third has no value at
  // all. The zero in "kept" was set explicitly, so it counts as a value.
  const Loaded<IFile> file(Kinds::FILE, Parse<ZYNX::PBIFile>(R"(
      time_stamp { nanos: 5 }
      file_properties {
        mass_unit: NULL
        custom_properties { key: "float" value { float_value: 1 } }
        custom_properties { key: "no time" value { time_value {} } }
        custom_properties { key: "no value" }
        custom_properties { key: "kept" value { int_value: 0 } }
      })"));
  EXPECT_EQ(Ask(*file, &IFile::TimeStamp), std::nullopt);
  EXPECT_EQ(Ask(*file, &IFile::FileFullPath), std::nullopt);
  // A file without a unit still answers, with kNull. A mass unit stored as NULL gives no answer at
  // all, and neither does an assembly without a unit, so callers can't treat these cases alike.
  EXPECT_EQ(Ask(*file, &IUnit::DisplayLengthUnit), UnitTypeEnum::kNull);
  EXPECT_EQ(Ask(*file->FileProperties(), &FileProperties::Title), std::nullopt);
  EXPECT_EQ(Ask(*file->FileProperties(), &FileProperties::MassUnit), std::nullopt);
  // The helper stops at the first gap, so finding "kept" proves that the three unusable properties
  // were removed and the rest renumbered: "kept" is fourth in the record but answers at index 0.
  EXPECT_THAT(CustomPropertiesOf(*file->FileProperties()), ElementsAre(CustomProperty(u"kept", 0)));
}

TEST(StructureTest, ReadsAPart) {
  const Loaded<IPart> part(SampleNamed("PART"), "p:");
  ExpectSampleAttributeSets(*part);
  ExpectSampleUnits(*part);
  // The child p:BREP is expected twice, because a part may list the same child more than once.
  EXPECT_EQ(ChildrenOf(*part), (IdSet{"p:BREP", "p:GEOMETRICSET", "p:BREP"}));
  EXPECT_EQ(part->Styles(), IdSet{"p:part style"});
  EXPECT_EQ(part->ConfigSet(), (IdSet{"p:config", "p:other config"}));
  // The default config id is given as stored, while the ids in ConfigSet carry the prefix. Here
  // "config" has to be matched with "p:config".
  EXPECT_EQ(Ask(*part, &IPart::DefaultConfigId), "config");
  EXPECT_TRUE(part->IsSingleUnderRoot_ex());
  EXPECT_EQ(Ask(*part->FileProperties(), &FileProperties::Title), u"part title");
}

TEST(StructureTest, ReadsAnAssemblyWithItsOverridesAsStored) {
  const Loaded<IAssembly> assembly(SampleNamed("ASSEMBLY"), "p:");
  EXPECT_EQ(ChildrenOf(*assembly), IdSet{"p:INSTANCE"});
  EXPECT_EQ(assembly->FileProperties(), nullptr);
  EXPECT_EQ(Ask(*assembly, &IUnit::LengthUnit), std::nullopt);

  IdSet path, styles;
  // Starts as the opposite of the stored value, so the check below fails if the call does not
  // write its output.
  bool visible = false;
  assembly->OverridingVisibility(0, path, visible);
  // The ids in override paths and the overriding styles stay as stored, although the assembly was
  // loaded with "p:" and its child did take the prefix.
  EXPECT_EQ(path, (IdSet{"a", "b"}));
  EXPECT_TRUE(visible);
  assembly->OverridingStyles(0, path, styles);
  // The same variable still held {"a", "b"} from the call before, so this also proves that a call
  // replaces the path and does not append to it.
  EXPECT_EQ(path, IdSet{"d"});
  EXPECT_EQ(styles, IdSet{"red"});
  Matrix3d transform;
  assembly->OverridingTransformation(0, path, transform);
  EXPECT_EQ(path, IdSet{"e"});
  EXPECT_EQ(transform, CountingMatrix(1));
  // Overrides report a bad index with std::out_of_range, unlike children, which throw
  // GeneralException. The text is compared whole, so it may not vary with the wording of the
  // standard library in use.
  EXPECT_THAT([&] { assembly->OverridingStyles(2, path, styles); },
              ThrowsMessage<std::out_of_range>(StrEq("invalid vector subscript")));
}

TEST(StructureTest, ReadsAnInstance) {
  const Loaded<IInstance> instance(SampleNamed("INSTANCE"), "p:");
  ExpectSampleUnits(*instance);
  EXPECT_EQ(instance->ChildId().Id(), "p:PART");
  EXPECT_EQ(Ask(*instance, &IInstance::InstanceChildConfigId), "config");
  EXPECT_EQ(*instance->Transform(), CountingMatrix(1));
  // The sample stores the opposite of both defaults: an instance without these fields is visible
  // and not net visible. A getter that ignored its field would therefore fail here.
  EXPECT_FALSE(instance->IsVisible());
  EXPECT_TRUE(instance->IsNetVisible());
  EXPECT_EQ(instance->Styles(), IdSet{"p:style"});
  EXPECT_EQ(instance->NetStyles(), IdSet{"p:net style"});
}

TEST(StructureTest, ReadsAFeatureOverrideWithoutThePrefix) {
  const Loaded<IAssemblyFeatureOverride> feature(SampleNamed("ASSEMBLY_FEATURE_OVERRIDE"), "p:");
  EXPECT_FALSE(feature->IsVisible());
  // The object is loaded with "p:", yet its child comes back without it. Whoever resolves this id
  // among prefixed objects must add the prefix first.
  EXPECT_EQ(ChildrenOf(*feature), IdSet{"BREP"});
  OccurrencePathCollection paths;
  feature->AppliedOccurrencePaths(paths);
  // An assertion and not an expectation, so that PathAt(0) is not reached when the count is wrong.
  ASSERT_EQ(paths.PathCount(), 2u);
  EXPECT_EQ(paths.PathAt(0), (IdSet{"a", "b"}));
}

TEST(StructureTest, ReadsTheObjectsThatGatherOthers) {
  const Loaded<IGeometricSet> set(SampleNamed("GEOMETRICSET"), "p:");
  ExpectSampleGeometry(*set);
  EXPECT_EQ(ChildrenOf(*set), (IdSet{"p:CURVE", "p:POINT"}));

  const Loaded<IExtensionGeometry> extension(SampleNamed("EXTENSION_GEOMETRY"), "p:");
  ExpectSampleGeometry(*extension);
  EXPECT_EQ(ChildrenOf(*extension), IdSet{"p:BREP"});

  const Loaded<IGroup> group(SampleNamed("GROUP"), "p:");
  EXPECT_EQ(group->Description(), u"a group");
  // As with the children of a part, an item that is listed twice is expected twice.
  EXPECT_EQ(group->Items(), (IdSet{"p:item", "p:item"}));

  const Loaded<ILayer> layer(SampleNamed("LAYER"), "p:");
  EXPECT_EQ(layer->Description(), u"a layer");
  // A negative number shows that the layer id is read as a signed value.
  EXPECT_EQ(layer->LayerId(), -3);
  EXPECT_EQ(layer->Items(), IdSet{"p:item"});
  EXPECT_EQ(layer->Styles(), IdSet{"p:style"});
  EXPECT_FALSE(layer->IsVisible());

  // The temporary Loaded lives until the end of the whole expression, so the object still exists
  // while its description is compared.
  EXPECT_EQ(Loaded<ILod>(SampleNamed("LOD"))->Description(), u"coarse");
}

TEST(StructureTest, AbsentOrMalformedFieldsTakeTheirDefaults) {
  // Three elements are too few for a matrix, so the transform reads as the identity and the three
  // numbers are not used. The unit 51 is not one the reader knows, so it is reported as not
  // specified and not passed on as a bare number.
  const Loaded<IInstance> instance(Kinds::INSTANCE, Parse<ZYNX::PBIInstance>(R"(
      transform { matrix3d { element: [1, 2, 3] } }
      unit { length_unit: 51 })"),
                                   "p:");
  // The prefix is added even when no child is stored, so a missing child shows up as the bare
  // prefix and not as an empty id.
  EXPECT_EQ(instance->ChildId().Id(), "p:");
  EXPECT_TRUE(instance->IsVisible());
  EXPECT_FALSE(instance->IsNetVisible());
  EXPECT_TRUE(instance->Transform()->IsIdentity());
  EXPECT_EQ(Ask(*instance, &IUnit::LengthUnit), std::nullopt);
  EXPECT_EQ(Ask(*instance, &IInstance::InstanceChildConfigId), std::nullopt);

  const Loaded<IGeometricSet> set(Kinds::GEOMETRICSET, Parse<ZYNX::PBIGeometricSet>("geometry {}"),
                                  "p:");
  EXPECT_EQ(set->Id(), "");
  EXPECT_TRUE(set->IsVisible());
  EXPECT_FALSE(set->IsNetVisible());

  EXPECT_TRUE(Loaded<ILayer>(Kinds::LAYER, ZYNX::PBILayer())->IsVisible());

  // Twelve elements would fill three rows of four, but such a matrix is not completed: it is
  // treated like any other of the wrong size. The override itself stays in the list and keeps its
  // path, so the overrides after a malformed one would keep their indices.
  const Loaded<IAssembly> assembly(Kinds::ASSEMBLY, Parse<ZYNX::PBIAssembly>(R"(
      children { id: "PART" }
      overriding_transformations {
        path { id: "a" }
        transform { element: [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12] }
      })"),
                                   "p:");
  EXPECT_EQ(ChildrenOf(*assembly), IdSet{"p:PART"});
  EXPECT_EQ(assembly->Id(), "");
  EXPECT_EQ(assembly->FileProperties(), nullptr);
  EXPECT_FALSE(assembly->IsSingleUnderRoot_ex());
  EXPECT_EQ(Ask(*assembly, &IAssembly::DefaultConfigId), std::nullopt);
  EXPECT_EQ(Ask(*assembly, &IUnit::DisplayLengthUnit), std::nullopt);
  EXPECT_EQ(assembly->StyleSet(), IdSet());
  IdSet path;
  // Starts as something other than the identity, so the last check proves that the call overwrites
  // the output even when the stored matrix can't be used.
  Matrix3d transform = CountingMatrix(1);
  ASSERT_EQ(assembly->NumberOfOverridingTransformation(), 1u);
  assembly->OverridingTransformation(0, path, transform);
  EXPECT_EQ(path, IdSet{"a"});
  EXPECT_TRUE(transform.IsIdentity());
}

// Objects keep a pointer to the context, but only configuration members consult it once loaded.
TEST(StructureTest, ObjectsOutliveTheImporter) {
  const TempFolder folder;
  SampleModel().Write(folder / "model.zynx");
  // Declared outside the inner block, so the collected objects remain reachable after the importer
  // is gone.
  Collector collector;
  {
    ZYNXImporter importer(PathOf(folder / "model.zynx"));
    // The collector and the prefix must be set before Load, which is when the objects are created,
    // given their ids and handed over.
    importer.Context()->SetObjectCollector(&collector);
    importer.Context()->SetObjectIdPrefix("p:");
    importer.Load();
  }
  // The importer and its context no longer exist from here on, so each answer must come from what
  // the object itself holds. The checks cover nested properties, attribute sets, children,
  // geometry, domain data and extension data.
  const IFile& file = collector.Get<IFile>("p:FILE");
  EXPECT_EQ(Ask(*file.FileProperties(), &FileProperties::Title), u"title");
  ExpectSampleAttributeSets(file);
  EXPECT_EQ(ChildrenOf(collector.Get<IPart>("p:PART")),
            (IdSet{"p:BREP", "p:GEOMETRICSET", "p:BREP"}));
  EXPECT_EQ(collector.Get<IInstance>("p:INSTANCE").ChildId().Id(), "p:PART");
  ExpectSampleGeometry(collector.Get<IGeometricSet>("p:GEOMETRICSET"));
  const IObject& object = collector.Get<IObject>("p:GENERIC_OBJECT");
  // A dynamic_cast to a reference throws std::bad_cast when the type is wrong, so domain data of
  // another kind fails the test and is never read as the wrong type.
  EXPECT_EQ(dynamic_cast<const IAECObjectData&>(*object.DomainData()).TypeId(), "type");
  ExtensionDataContent content;
  EXPECT_EQ(object.ExtensionData("extension", content), kSpecified);
}

// Asks for the child at ChildCount(), the first index past the end, so an off-by-one in the range
// check is caught. The sample named must be of the kind that Interface stands for.
template <typename Interface>
void ExpectChildError(const char* sample, const char* text) {
  const Loaded<Interface> parent(SampleNamed(sample));
  EXPECT_THAT([&] { parent->ChildId(parent->ChildCount()); },
              ThrowsMessage<GeneralException>(StrEq(text)));
}

TEST(StructureTest, AChildPastTheEndThrows) {
  ExpectChildError<IFile>("FILE", "Invalid ZYNXFile children index.");
  ExpectChildError<IPart>("PART", "Invalid ZYNXPart children index.");
  ExpectChildError<IAssembly>("ASSEMBLY", "Invalid ZYNXAssembly children index.");
  ExpectChildError<IGeometricSet>("GEOMETRICSET", "Invalid ZYNXGeometricSet children index.");
  ExpectChildError<IExtensionGeometry>("EXTENSION_GEOMETRY",
                                       "Invalid ZYNXExtensionGeometry children index.");
  // This message does not follow the pattern of the others. As the text is compared whole,
  // bringing it into line with them would fail here.
  ExpectChildError<IAssemblyFeatureOverride>("ASSEMBLY_FEATURE_OVERRIDE",
                                             "Invalid AssemblyFeatureOverride ChildId index.");
}

TEST(StructureTest, AnOverrideWithoutAPathIsWrittenWithoutItsValue) {
  // Each list has one override without a path, and the first two carry a value. The value is lost
  // on export: visible: true goes in, and only an empty path comes out. The entry itself is still
  // written, so the lists keep their length.
  const Loaded<IAssembly> assembly(Kinds::ASSEMBLY, Parse<ZYNX::PBIAssembly>(R"(
      overriding_visibilities { visible: true }
      overriding_styles { style { id: "red" } }
      overriding_transformations {})"));
  auto record = Exported(*assembly).RecordOf<ZYNX::PBIAssembly>("");
  // Removes the part of the record that this test is not about, leaving just the children and the
  // overrides to compare.
  record.clear_component();
  EXPECT_TRUE(SameAsText(record, R"(
      children {}
      overriding_visibilities { path {} }
      overriding_styles { path {} }
      overriding_transformations { path {} })"));
}

TEST(StructureTest, AFileThatIsReferencedTwiceKeepsItsFirstPath) {
  class File : public HostObject<IFile> {
    // These overrides are private, but the exporter calls them through the interface, where access
    // is decided by the base class.
    std::uint64_t RefFileCount() const override { return 3; }
    IsValueSpecifiedEnum RefFileIdAndPath(std::uint64_t index, UTF8String& id,
                                          UTF16String& path) const override {
      // Index 0 is counted but gives nothing, so the exporter must skip it and go on. Index 1 then
      // stores "twice" with "first". Index 2 repeats the id, and its path "second" must not
      // replace the one already there.
      if (index == 0) return kNotSpecified;
      id = "twice";
      path = index == 1 ? u"first" : u"second";
      return kSpecified;
    }
  };
  EXPECT_THAT(Exported(File()).RecordOf<ZYNX::PBIFile>("host").reference_files(),
              ElementsAre(testing::Pair("twice", "first")));
}

// A host that has nothing to give still gets every part that the writer creates, and no field that
// stands for a value it does not have.
template <typename Record>
testing::AssertionResult ExportsAs(const IObject& object, std::string_view expected) {
  return SameAsText(Exported(object).template RecordOf<Record>(""), expected);
}

// In text format, empty braces stand for a message that is present with nothing in it. The
// comparison can therefore tell a set that was created and left empty from one that is absent.
constexpr std::string_view kBareAttributeSets = R"(attribute_sets {
    style_set {} texture_set {} layer_set {} group_set {} lod_set {}
    animation_set {} camera_set {} view_set {} material_set {} light_set {} })";

TEST(StructureTest, BareObjectsKeepTheirCreatedParts) {
  const std::string component = "unit {} object {} styles {} config_set {} " +
                                std::string(kBareAttributeSets) + " is_single_under_root_ex: false";
  EXPECT_TRUE(ExportsAs<ZYNX::PBIPart>(HostObject<IPart>(""),
                                       "children {} component { " + component + " }"));

  class Instance : public HostObject<IInstance> {
   public:
    Instance() : HostObject("") {}
    // The id is built from a pointer to the child, which is why the child is a member: it lives as
    // long as the instance that refers to it.
    InstanceChildId ChildId() const override { return InstanceChildId(&child_); }

   private:
    HostObject<IPart> child_{"child"};
  };
  // A host that says nothing about visibility is written as net visible, whereas a stored instance
  // without that field is read as not net visible. The transform is created too, but without a
  // matrix.
  EXPECT_TRUE(ExportsAs<ZYNX::PBIInstance>(Instance(), R"(
      object {} unit {} transform {} visible { is_visible: true } net_visible: true
      child: "child" styles {} net_styles {})"));

  EXPECT_TRUE(ExportsAs<ZYNX::PBILayer>(
      HostObject<ILayer>(""), "visible { is_visible: true } object {} items {} styles {}"));
  EXPECT_TRUE(ExportsAs<ZYNX::PBILod>(HostObject<ILod>(""), R"(description: "" object {})"));
  EXPECT_TRUE(ExportsAs<ZYNX::PBIGroup>(HostObject<IGroup>(""), "object {} items {}"));
}

class FileWithProperties : public HostObject<IFile> {
 public:
  FileWithProperties() : HostObject("") {}
  // The type needs its namespace here, because inside the class the plain name FileProperties
  // means this method. The pointer refers to a member, so it stays valid as long as the host does.
  const ZYN::FileProperties* FileProperties() const override { return &properties_; }

 private:
  class Properties : public ZYN::FileProperties {
    IsValueSpecifiedEnum Revision(UTF16String& text) const override {
      text = u"B";
      return kSpecified;
    }
    // Claims to have a date but leaves the output untouched, so what is written depends on the
    // value the exporter started with. That must be the framework's "no time", which gives the
    // empty creation_date expected below.
    IsValueSpecifiedEnum CreationDate(Time& /*date*/) const override { return kSpecified; }
    std::uint32_t CustomPropertyCount() const override { return 3; }
    IsValueSpecifiedEnum CustomPropertyAt(std::uint32_t index,
                                          CustomProperty& property) const override {
      // A gap between two good properties: of the indices 0, 1 and 2, the exporter must skip 1 and
      // still write 2, so the record ends up with "time" and "n".
      if (index == 1) return kNotSpecified;
      property = index == 0 ? CustomProperty(u"time", Time().Value()) : CustomProperty(u"n", 2);
      return kSpecified;
    }
  } properties_;
};

// A time that is the framework's "no time" leaves its message present and empty.
TEST(StructureTest, FilePropertiesWriteWhatTheHostSpecifies) {
  const std::string file = R"(
      object {} unit {} children {}
      file_properties {
        revision: "B"
        creation_date {}
        custom_properties { key: "time" value { time_value {} } }
        custom_properties { key: "n" value { int_value: 2 } }
      } )";
  EXPECT_TRUE(
      ExportsAs<ZYNX::PBIFile>(FileWithProperties(), file + std::string(kBareAttributeSets)));
}

}  // namespace
}  // namespace ZYN::test
