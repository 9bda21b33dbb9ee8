#pragma once

#include "EntityWriter.h"
#include "GroupWriter.h"
#include "KeptParts.h"
#include "dbextents.h"
#include "dbid.h"
#include "dxf/DrawingView.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace dxf {

// Writes a whole drawing: header, classes, tables, blocks, entities (in
// draw order) and the objects a reader expects. The file's own records
// that the database does not keep (the viewport and dimension style
// tables, the paper space, the block begin and end records, the
// dictionaries and layouts, the end of each vertex sequence) take handles
// the drawing does not use, so that they never collide with its objects;
// $HANDSEED lies above all of them. The draw order is the order of the
// entities in the file; the database's draw-order table itself is not
// written.
class DxfWriter {
public:
    // Surveys the drawing; throws DxfError (naming `fileName`) for an
    // entity that cannot be read now (one open for write).
    // `kept`: what the file the drawing came from held that the drawing
    // does not model, written back in its place (see KeptParts.h).
    // `version`: the release to write ($ACADVER), empty for the drawing's
    // own (release 2000 to 2018; 2000 for others and new drawings).
    DxfWriter(ZcDbDatabase& db, const DrawingView& view, const std::string& fileName, const KeptParts* kept = nullptr,
              const std::string& version = {});
    void write(GroupWriter& out);
    // Entities left out, by why (see EntityWriter::whyNot), with counts.
    const std::map<std::string, int>& leftOut() const { return leftOut_; }

private:
    struct Block {
        ZcDbObjectId recordId;
        std::uint64_t handle = 0;
        std::string name;
        ZcGePoint3d origin;
        std::vector<ZcDbObjectId> entities; // in draw order
        std::uint64_t begin = 0, end = 0, layout = 0;
        bool layoutBlock() const { return layout != 0; }
    };

    void survey();
    std::uint64_t freeHandle();
    // The file's handle when no object of the drawing has it and nothing
    // written has taken it, else a free one.
    std::uint64_t fileOrFreeHandle(std::uint64_t file);
    // Sets the file's handle of a record that follows an entity aside for
    // it, unless something else has it.
    bool setAsideFollower(std::uint64_t file);
    // Which of the drawing's own dictionaries the file's kept objects hold
    // (groups, multiline styles, plot styles, layouts).
    void keptObjectsOf();
    void keptLayoutsOf();
    void header();
    void classes();
    void tables();
    void tableHead(const char* name, std::uint64_t handle, int count);
    void recordHead(const char* type, std::uint64_t handle, std::uint64_t table, const char* subclass);
    // The groups a modelled record of the file had (KeptParts::recordGroups),
    // or none; its flags with the drawing's `modelBits` of `model` in
    // them; the groups it had other than `written`, in its order.
    const std::vector<KeptGroup>* keptGroupsOf(std::uint64_t handle) const;
    int keptFlags(std::uint64_t handle, int model, int modelBits) const;
    void recordExtras(std::uint64_t handle, std::initializer_list<int> written);
    void vportTable();
    // The active viewport of a drawing that had none of its own.
    void activeViewport(double cx, double cy, double height, double width);
    void linetypeTable();
    void layerTable();
    void styleTable();
    void appidTable();
    void dimstyleTable();
    void blockRecordTable();
    void blocks();
    void entities();
    void writeEntities(const Block& block);
    void objects();
    void layout(std::uint64_t handle, const char* name, int tabOrder, std::uint64_t block);
    void layouts();
    using DictionaryEntries = std::vector<std::pair<std::string, std::uint64_t>>;
    void writeDictionary(std::uint64_t handle, std::uint64_t owner, const DictionaryEntries& entries);
    void mlineStyle();
    // The kept parts: handles that collide with the drawing's are given
    // anew, and references follow.
    void surveyKept();
    // The plot style the file's layers name when the file holds no plot
    // styles of its own (a writer that names a "Normal" style it does not
    // write): a handle nothing else of the file uses, else 0.
    std::uint64_t layersPlotStyle() const;
    void keptRecord(const KeptRecord& record, std::uint64_t table, bool layer);
    int keptCount(const std::string& table) const;
    void keptRecords(const std::string& table, std::uint64_t tableHandle);
    void keptHeader();
    void keptClasses(const std::vector<std::string>& written);
    bool keptHas(const std::string& table, const std::string& name) const;

    ZcDbDatabase& db_;
    DrawingView view_;
    std::string fileName_;
    GroupWriter* out_ = nullptr;
    EntityWriter::Context context_;

    std::vector<Block> blocks_;
    std::map<std::string, int> leftOut_;
    ZcDbExtents extents_;
    std::uint64_t candidate_ = 1;
    std::uint64_t handseed_ = 0;
    std::deque<std::uint64_t> seqends_;
    std::vector<std::uint64_t> otherLayouts_; // layouts after the first, in block order
    const KeptParts* kept_;
    std::unordered_set<std::uint64_t> keptHandles_;
    std::unordered_map<std::uint64_t, std::uint64_t> keptRenumbered_;
    bool needAcadApp_ = true;
    // The release written and the code page of its texts (UTF-8 from
    // release 2007 on, and $DWGCODEPAGE says the drawing's own).
    std::string version_ = "AC1015", codePage_ = "ANSI_1252";
    std::unordered_set<std::uint64_t> takenFileHandles_;
    std::unordered_set<std::uint64_t> followerHandles_;
    // The file's dictionaries written back in place of the writer's own
    // (0: the writer's).
    std::uint64_t keptGroups_ = 0, keptMlineStyles_ = 0, keptPlotStyles_ = 0, keptPlotStyleNormal_ = 0, keptLayouts_ = 0;
    struct {
        std::uint64_t vportTable, vportActive, viewTable, ucsTable, dimstyleTable, dimstyleStandard, acadApp;
        std::uint64_t paperSpace, rootDict, groupDict, layoutDict, mlineDict, mlineStandard, plotStyleDict,
            plotStyleNormal, modelLayout, paperLayout;
    } h_{};
};

} // namespace dxf
