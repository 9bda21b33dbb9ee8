/*
 * Holds a multi-line text and estimates how much room it takes. The raw contents keep their
 * formatting codes; each measurement strips them with plainLines, wraps the result with
 * wrappedLines at the text's or the column's width, and counts lines and characters, so nothing
 * measured is stored. Placement rests on location_, the unit normal_ and the unit direction_ lying
 * in the normal's plane, and the setters of normal, direction and rotation keep these in step.
 * getGeomExtents joins both halves: it sizes the block, shifts it by the attachment and lays it
 * out along the direction.
 */
#include "zrx/CurvePath.h"
#include "GroupList.h"
#include "ZcDbInternals.h"
#include "dbapserv.h"
#include "dbmtext.h"
#include "dbtextstyletable.h"
#include "zcutmem.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

ZCRX_DEFINE_MEMBERS(ZcDbMText, ZcDbEntity, "MTEXT")

namespace {

// The lines of the contents with formatting codes left out: \P breaks a
// line, \f..; \H..; \A..; \C..; \W..; \Q..; \T..; are dropped, \S keeps
// its characters without the ^ / # separators, braces vanish, \\ \{ \}
// stand for the character.
std::vector<std::string> plainLines(const std::string& contents)
{
    // Starting with one empty line means that the result is never empty, even for empty contents;
    // actualHeight counts on this when it subtracts one from the line count.
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < contents.size(); ++i) {
        char c = contents[i];
        if (c == '\n') {
            lines.emplace_back();
        } else if (c == '{' || c == '}') {
            continue;
        } else if (c == '\\' && i + 1 < contents.size()) {
            // The code letter is consumed here. A backslash that is the last character fails the
            // test above and is kept as an ordinary character.
            char code = contents[++i];
            if (code == 'P') {
                lines.emplace_back();
            } else if (code == '\\' || code == '{' || code == '}') {
                lines.back() += code;
            } else if (code == 'S') {
                // The search starts at the S and runs to the semicolon, so \S1/2; gives 12.
                // Without a semicolon the rest of the contents is taken as the stack.
                size_t end = contents.find(';', i);
                std::string stacked = contents.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
                for (char s : stacked)
                    if (s != '^' && s != '/' && s != '#') lines.back() += s;
                i = end == std::string::npos ? contents.size() : end;
            } else if (std::string("fFHACWQTp").find(code) != std::string::npos) {
                size_t end = contents.find(';', i);
                // Stops on the semicolon, and the loop's own increment then passes it. Without a
                // semicolon everything that follows is dropped.
                i = end == std::string::npos ? contents.size() : end;
            } else if (code == 'L' || code == 'l' || code == 'O' || code == 'o' || code == 'K' || code == 'k') {
                continue;
            } else {
                // For a code not listed above only the backslash goes and its letter stays in the
                // text.
                lines.back() += code;
            }
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

// The lines as a text of that width wraps them: a line's words go on to
// the next line where they would pass the width (a word wider than it
// keeps a line of its own), each character counted `charWidth` wide.
std::vector<std::string> wrappedLines(const std::vector<std::string>& lines, double width, double charWidth)
{
    // A width of zero means no wrapping. The negated tests also send NaN this way, before it can
    // reach the division.
    if (!(width > 0.0) || !(charWidth > 0.0)) return lines;
    const double fits = width / charWidth; // characters to a line
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        std::string current;
        std::size_t at = 0;
        while (at < line.size()) {
            // A word is cut together with the spaces before it, so the spacing inside a line
            // survives. When only spaces remain, both searches find nothing and the word runs to
            // the end of the line.
            std::size_t end = line.find(' ', line.find_first_not_of(' ', at));
            end = end == std::string::npos ? line.size() : end;
            const std::string word = line.substr(at, end - at);
            const std::size_t kept = word.find_last_not_of(' ');
            // The length is tested without a tail of pure spaces, so trailing blanks cannot start
            // a new line.
            const std::string shown = current + word.substr(0, kept == std::string::npos ? 0 : kept + 1);
            // With width 10 and charWidth 2, five characters fit. For "ab cde f" the second word
            // would make six, so "ab" is put out and "cde" begins the next line; adding " f" makes
            // exactly five and stays. The empty test is what leaves an overlong word whole.
            if (!current.empty() && static_cast<double>(shown.size()) > fits) {
                out.push_back(current.substr(0, current.find_last_not_of(' ') + 1));
                current = word.substr(word.find_first_not_of(' ') == std::string::npos ? word.size() : word.find_first_not_of(' '));
            } else {
                current += word;
            }
            at = end;
        }
        // Put out even when empty, so a blank line in the contents still counts towards the
        // height.
        out.push_back(current);
    }
    return out;
}

} // namespace

ZcDbMText::ZcDbMText()
{
    // Size and style come from the database that is the working one at construction, which need
    // not be the one the text is later added to.
    ZcDbDatabase* db = zcdbHostApplicationServices()->workingDatabase();
    height_ = db->textsize();
    textStyle_ = db->textstyle();
}

Zcad::ErrorStatus ZcDbMText::setLocation(const ZcGePoint3d& point)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    location_ = point;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbMText::setNormal(const ZcGeVector3d& normal)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (normal.isZeroLength()) return Zcad::eDegenerateGeometry;
    // The angle is measured against axes derived from the normal, so it has to be read before
    // normal_ changes. setRotation then rebuilds direction_ in the new plane at the same angle;
    // otherwise the old direction could point out of that plane.
    double angle = rotation();
    normal_ = normal.normal();
    return setRotation(angle);
}

Zcad::ErrorStatus ZcDbMText::setDirection(const ZcGeVector3d& direction)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    // Takes away the part along the normal, which works because normal_ has unit length. With
    // normal (0,0,1), the direction (1,0,5) becomes (1,0,0); one parallel to the normal leaves
    // nothing and is refused.
    ZcGeVector3d inPlane = direction - normal_ * direction.dotProduct(normal_);
    if (inPlane.isZeroLength()) return Zcad::eDegenerateGeometry;
    direction_ = inPlane.normal();
    return Zcad::eOk;
}

double ZcDbMText::rotation() const
{
    ZcGeVector3d x, y;
    ge::planeAxes(normal_, x, y);
    // atan2 gives a negative angle for the lower half turn, and a full turn is added there. A
    // direction opposite to y gives -pi/2 and is returned as 3*pi/2.
    double a = std::atan2(direction_.dotProduct(y), direction_.dotProduct(x));
    return a < 0.0 ? a + 2.0 * M_PI : a;
}

Zcad::ErrorStatus ZcDbMText::setRotation(double angle)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (!std::isfinite(angle)) return Zcad::eInvalidInput;
    ZcGeVector3d x, y;
    ge::planeAxes(normal_, x, y);
    direction_ = (x * std::cos(angle) + y * std::sin(angle)).normal();
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbMText::setTextHeight(double height)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    // Written as a negated comparison so that NaN is refused along with zero and negative heights.
    if (!(height > 0.0) || !std::isfinite(height)) return Zcad::eInvalidInput;
    height_ = height;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbMText::setWidth(double width)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    if (!(width >= 0.0)) return Zcad::eInvalidInput;
    width_ = width;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbMText::setAttachment(AttachmentPoint point)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    // getGeomExtents works out row and column from this number by arithmetic, so a value outside
    // the range would place the box wrongly.
    if (point < kTopLeft || point > kBottomRight) return Zcad::eInvalidInput;
    attachment_ = point;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbMText::setTextStyle(ZcDbObjectId styleId)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    // The id must lead to a text style record; an id of another kind of object is refused and the
    // old style stays.
    if (ZcDbInternals::objectOf<ZcDbTextStyleTableRecord>(styleId) == nullptr) return Zcad::eInvalidInput;
    textStyle_ = styleId;
    return Zcad::eOk;
}

// Returns a newly allocated copy of the raw contents, codes included, which the caller has to
// release.
ZTCHAR* ZcDbMText::contents() const { return zcutNewString(contents_.c_str()); }

Zcad::ErrorStatus ZcDbMText::setContents(const ZTCHAR* text)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    // A null pointer clears the contents, since a std::string cannot be built from null.
    contents_ = text != nullptr ? text : "";
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbMText::setContentsText(std::string text)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    contents_ = std::move(text);
    return Zcad::eOk;
}

// Joins the lines the contents themselves break, without wrapping, so the result does not depend
// on the width. The caller releases the returned string.
ZTCHAR* ZcDbMText::text() const
{
    std::string joined;
    auto lines = plainLines(contents_);
    for (size_t i = 0; i < lines.size(); ++i) joined += (i ? "\n" : "") + lines[i];
    return zcutNewString(joined.c_str());
}

double ZcDbMText::widthFactor() const
{
    auto* style = ZcDbInternals::objectOf<ZcDbTextStyleTableRecord>(textStyle_);
    return style != nullptr ? style->xScale() : 1.0;
}

// The first line takes the text height and each further one a line pitch, so three lines give
// height_ + 2 * kLinePitchFactor * height_. Columns play no part here.
double ZcDbMText::actualHeight() const
{
    auto lines = wrappedLines(plainLines(contents_), width_, kCharWidthFactor * height_ * widthFactor());
    return height_ + static_cast<double>(lines.size() - 1) * kLinePitchFactor * height_;
}

// An estimate from the longest wrapped line's character count, with the same width per character
// as the wrapping uses; glyph shapes are not consulted.
double ZcDbMText::actualWidth() const
{
    size_t longest = 0;
    for (const std::string& line : wrappedLines(plainLines(contents_), width_, kCharWidthFactor * height_ * widthFactor()))
        longest = std::max(longest, line.size());
    return static_cast<double>(longest) * kCharWidthFactor * height_ * widthFactor();
}

Zcad::ErrorStatus ZcDbMText::setColumns(const Columns& columns)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    auto sound = [](double v) { return std::isfinite(v) && v >= 0.0; };
    // All checks are made before columns_ is assigned, so refused settings leave the old ones
    // whole. Static columns need a count of at least one, while zero is accepted as a size.
    bool ok = columns.type >= kNoColumns && columns.type <= kDynamicColumns && columns.count >= 0 &&
              (columns.type != kStaticColumns || columns.count >= 1) && sound(columns.width) && sound(columns.gutter) &&
              sound(columns.height);
    for (double h : columns.heights) ok = ok && sound(h);
    if (!ok) return Zcad::eInvalidInput;
    columns_ = columns;
    return Zcad::eOk;
}

int ZcDbMText::columnsFilled(double& tallest) const
{
    // A column's own height counts only when it is above zero; otherwise the shared height is
    // used.
    auto heightOf = [this](int column) {
        const auto at = static_cast<std::size_t>(column);
        return at < columns_.heights.size() && columns_.heights[at] > 0.0 ? columns_.heights[at] : columns_.height;
    };
    const auto lines = wrappedLines(plainLines(contents_), columns_.width, kCharWidthFactor * height_ * widthFactor());
    // A line that would reach below its column's height starts the next
    // column (static columns: up to their count).
    int column = 0;
    double used = 0.0;
    tallest = 0.0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // used is zero only while a column has no line yet, so the first line takes the plain
        // height and later ones the pitch.
        double next = used > 0.0 ? used + kLinePitchFactor * height_ : height_;
        const double limit = heightOf(column);
        // A limit of zero is no limit, and a column's first line stays however tall it is. The
        // small factor keeps a line that ends exactly at the limit from being pushed on by
        // rounding. The last static column takes all that is left: with two columns of three lines
        // each, eight lines split into three and five.
        if (used > 0.0 && limit > 0.0 && next > limit * (1.0 + 1e-9) &&
            (columns_.type == kDynamicColumns || column + 1 < columns_.count)) {
            ++column;
            next = height_;
        }
        used = next;
        tallest = std::max(tallest, used);
    }
    // Static columns take up their full count even when the text ends early: two short lines in
    // three columns still give three.
    const int filled = columns_.type == kStaticColumns ? std::max(columns_.count, column + 1) : column + 1;
    // A column as high as its own height shows that high, however few its lines.
    for (int c = 0; c < filled; ++c) tallest = std::max(tallest, heightOf(c));
    return filled;
}

Zcad::ErrorStatus ZcDbMText::getGeomExtents(ZcDbExtents& extents) const
{
    double w = actualWidth(), h = actualHeight();
    // The attachments run row by row from 1, so 6 gives column 2 and row 1, the middle right.
    int column = (attachment_ - 1) % 3; // 0 left, 1 centre, 2 right
    int row = (attachment_ - 1) / 3;    // 0 top, 1 middle, 2 bottom
    double left = -w * 0.5 * column;
    if (columns_.type != kNoColumns && columns_.width > 0.0) {
        // Each column's lines are placed by the attachment at the column's
        // own start, the first at the location.
        const int filled = columnsFilled(h);
        left = -columns_.width * 0.5 * column;
        // columnsFilled has put the tallest column into h, replacing the uncolumned height. Three
        // columns of width 10 with gutter 2 are 34 wide; attached at the centre, they reach from
        // -5 to 29.
        w = filled * columns_.width + (filled - 1) * columns_.gutter;
    }
    double top = row == 0 ? 0.0 : (row == 1 ? h * 0.5 : h);
    ZcGeVector3d along = direction_;
    ZcGeVector3d up = normal_.crossProduct(direction_).normal();
    extents = ZcDbExtents();
    // All four corners are added, because for turned text two opposite ones would not span the
    // box.
    for (double dx : {left, left + w})
        for (double dy : {top - h, top}) extents.addPoint(location_ + along * dx + up * dy);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbMText::transformBy(const ZcGeMatrix3d& m)
{
    if (Zcad::ErrorStatus es = checkWrite(); es != Zcad::eOk) return es;
    ZcGeVector3d along = direction_, up = normal_.crossProduct(direction_);
    along.transformBy(m);
    up.transformBy(m);
    // Tested before any member is changed, so a matrix that flattens the text leaves it as it was.
    if (along.isZeroLength() || up.isZeroLength()) return Zcad::eDegenerateGeometry;
    // All sizes follow the stretch across the lines, in the direction of the text height.
    // Stretching only along the lines therefore changes no size.
    double scale = up.length();
    location_.transformBy(m);
    height_ *= scale;
    width_ *= scale;
    columns_.width *= scale;
    columns_.gutter *= scale;
    columns_.height *= scale;
    for (double& h : columns_.heights) h *= scale;
    // Rebuilding the normal from the two moved axes keeps it perpendicular to the direction under
    // any shear, and turns it over when the matrix mirrors the text in its plane.
    normal_ = along.crossProduct(up).normal();
    direction_ = along.normal();
    return Zcad::eOk;
}

resbuf* ZcDbMText::entGetGroups() const
{
    return zrxdb::GroupList()
        .point(10, location_)
        .real(40, height_)
        .real(41, width_)
        .integer(71, attachment_)
        .text(1, contents_.c_str())
        .real(50, rotation())
        .vector(11, direction_)
        .vector(210, normal_)
        .release();
}
