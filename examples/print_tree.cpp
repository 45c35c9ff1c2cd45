// Prints the tree of any ZYNX file, and then the objects outside the tree.

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <zynx/zynx.h>

#include "event_printer.h"

namespace {

using namespace ZYN;

// Owns every object that arrives while loading and finds it by id. The pointers it returns are
// valid only as long as it exists.
struct Collector : ObjectCollector {
  void AddObject(IObject* object) override {
    // Ownership is taken before anything else. If the id is already present, try_emplace keeps the
    // first object and this one is deleted on return.
    std::unique_ptr<IObject> owned(object);
    objects.try_emplace(object->Id(), std::move(owned));
  }
  IObject* QueryObject(const UTF8String& id) const override {
    const auto found = objects.find(id);
    // Null means that the id is not in the file, which PrintTree reports as such.
    return found == objects.end() ? nullptr : found->second.get();
  }

  std::map<UTF8String, std::unique_ptr<IObject>> objects;
};

// Prints what is special about an object, and notes its children.
struct Inspector : ObjectVisitor {
  void Visit(const IFile* file) override { AddChildren(*file); }
  void Visit(const IAssembly* assembly) override { AddChildren(*assembly); }
  void Visit(const IPart* part) override { AddChildren(*part); }
  void Visit(const IGeometricSet* set) override { AddChildren(*set); }
  void Visit(const IExtensionGeometry* geometry) override { AddChildren(*geometry); }
  void Visit(const IAssemblyFeatureOverride* feature) override { AddChildren(*feature); }
  // An instance has one child and no count, so it does not go through AddChildren.
  void Visit(const IInstance* instance) override { children.push_back(instance->ChildId().Id()); }
  void Visit(const IPolygonMesh* mesh) override {
    std::cout << ", " << mesh->VertexCount() << " vertices, " << mesh->PolygonCount()
              << " polygons";
  }
  void Visit(const IMaterialTexture* texture) override {
    // The texture's path is printed only if the file specifies one, and then without its folders.
    if (UTF16String path; texture->TextureFileReference(path) == kSpecified) {
      std::cout << ", " << UTF8String(StringUtil::ExtractFileName(path)).Data();
    }
  }

  // A template, because the parent interfaces offer the same two methods but the calls here rely
  // on no common base.
  void AddChildren(const auto& parent) {
    for (std::uint64_t i = 0; i < parent.ChildCount(); ++i) {
      children.push_back(parent.ChildId(i).Id());
    }
  }

  std::vector<UTF8String> children;
};

// A file's references can dangle, form cycles and nest without end: hence `shown`, and no
// recursion.
void PrintTree(const UTF8String& root, const Collector& collector, const IUniverse* universe,
               std::set<UTF8String>& shown) {
  // A stack of ids still to print, with their depth in the tree. It takes the place of recursion,
  // so deep nesting costs heap memory and not call stack.
  std::vector<std::pair<UTF8String, std::size_t>> pending = {{root, 0}};
  while (!pending.empty()) {
    // Copied, not referenced, because pop_back destroys the entry.
    const auto [id, depth] = pending.back();
    pending.pop_back();
    std::cout << std::string(2 * depth, ' ') << id.Data();
    const IObject* object = collector.QueryObject(id);
    // An id enters `shown` only if its object exists. A second meeting prints one line and does
    // not descend again, which ends cycles: if A holds B and B holds A, the output is A, B, then A
    // "(as above)".
    if (!object || !shown.insert(id).second) {
      std::cout << (object ? " (as above)\n" : " (not in this file)\n");
      continue;
    }
    std::cout << " \"" << UTF8String(object->Label()).Data() << '"';
    Inspector inspector;
    // The visitor prints its details onto the current line and gathers the children, so it has to
    // run before the line is ended below.
    object->AcceptVisitor(&inspector);
    for (const UTF8String& key : object->PropertyIds()) {
      // Without a universe there are no properties to look up, and a key that finds nothing is
      // passed over.
      if (auto* property = universe ? universe->PropertyDatabase()->QueryProperty(key) : nullptr) {
        std::cout << ", " << property->ToString().Data();
      }
    }
    std::cout << '\n';
    // The stack hands out its last entry first. Children 1, 2, 3 are pushed as 3, 2, 1 and so come
    // out in the file's order, each followed by its own subtree.
    std::reverse(inspector.children.begin(), inspector.children.end());
    for (const UTF8String& child : inspector.children) pending.emplace_back(child, depth + 1);
  }
}

void PrintFile(const UTF16String& path, const EventManager& events) {
  // Declared before the importer, which is given its address, and therefore destroyed after it.
  Collector collector;
  ZYNXImporter importer(path);
  importer.Context()->SetObjectCollector(&collector);
  importer.Context()->SetEventManager(&events);
  try {
    importer.Load();
  } catch (const GeneralException&) {
    // Its objects have arrived all the same. ZYNXUpdateImporter would list the changes too.
    std::cout << "A change set:\n";
  }

  std::set<UTF8String> shown;
  // A file without a root has no tree, and all its objects are then printed by the loop below.
  if (const RootId* root = importer.RootObjectId()) {
    PrintTree(root->Id(), collector, importer.Universe(), shown);
  }
  // Goes through the rest in order of id. `shown` is shared between the calls, so an object
  // already printed beneath another does not start a tree of its own.
  for (const auto& [id, object] : collector.objects) {
    if (!shown.contains(id)) PrintTree(id, collector, importer.Universe(), shown);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "Usage: print_tree FILE\n";
    // Wrong usage gives 2, to be told apart from the 1 that stands for a reported error.
    return 2;
  }
  const EventPrinter events;
  try {
    PrintFile(UTF16String(UTF8String(argv[1])), events);
  } catch (const std::exception& error) {
    // Also marks the run as failed, so the status below becomes 1.
    events.PrintError(error);
  }
  // Can be 1 even after a complete printout, since an exception event posted during loading counts
  // as a failure. A warning does not.
  return events.ExitStatus();
}
