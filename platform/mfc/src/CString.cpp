/*
 * Implements the string class on top of one std::string, s_. Positions outside the text are
 * treated in two ways: GetAt and SetAt throw, while Mid, Insert and Delete clamp them to the text.
 * Left, Right, SpanIncluding and Tokenize build their results through Mid and so share its
 * clamping. Searches return -1 when nothing is found. GetBuffer and ReleaseBuffer belong together,
 * because the first may lengthen the text until the second cuts it back.
 */
#include "afx.h"
#include "ui/Format.h"
#include <optional>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

int clampIndex(int index, int size) { return std::clamp(index, 0, size); }

// The test for NUL is needed because strchr also matches the terminator of chars, which would make
// a NUL count as a member of any set.
bool inSet(char ch, LPCTSTR chars) { return chars != nullptr && ch != '\0' && std::strchr(chars, ch) != nullptr; }

// The cast keeps bytes above 127 from reaching isspace as negative values, for which its behaviour
// is undefined.
bool isBlank(char ch) { return std::isspace(static_cast<unsigned char>(ch)) != 0; }

} // namespace

CString::CString(LPCTSTR text, int length)
{
    // Copies exactly length characters without looking for a terminator, so text must have at
    // least that many.
    if (text != nullptr && length > 0) s_.assign(text, static_cast<std::size_t>(length));
}

CString::CString(TCHAR ch, int repeat)
{
    if (repeat > 0) s_.assign(static_cast<std::size_t>(repeat), ch);
}

TCHAR CString::GetAt(int index) const
{
    if (index < 0 || index >= GetLength()) AfxThrowInvalidArgException();
    return s_[static_cast<std::size_t>(index)];
}

void CString::SetAt(int index, TCHAR ch)
{
    if (index < 0 || index >= GetLength()) AfxThrowInvalidArgException();
    s_[static_cast<std::size_t>(index)] = ch;
}

int CString::Compare(LPCTSTR other) const
{
    return std::strcmp(s_.c_str(), other ? other : "");
}

int CString::CompareNoCase(LPCTSTR other) const
{
    const char* a = s_.c_str();
    const char* b = other ? other : "";
    for (;; ++a, ++b) {
        int x = std::tolower(static_cast<unsigned char>(*a));
        int y = std::tolower(static_cast<unsigned char>(*b));
        // Equal characters reach the second test only when both are zero, which means both strings
        // ended together and the result is 0.
        if (x != y || x == 0) return x - y;
    }
}

// The full length is more than what follows first, and the clamp in the other overload cuts it
// down to the rest.
CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const
{
    first = clampIndex(first, GetLength());
    // Depends on first being clamped already, so the upper bound cannot be negative. For "abcdef",
    // Mid(4, 10) gets count 2 and returns "ef".
    count = std::clamp(count, 0, GetLength() - first);
    return CString(s_.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count)));
}

CString CString::Left(int count) const { return Mid(0, count); }

CString CString::Right(int count) const
{
    // Without this clamp, a count above the length would give Mid a negative start.
    count = clampIndex(count, GetLength());
    return Mid(GetLength() - count, count);
}

CString CString::SpanIncluding(LPCTSTR chars) const
{
    int n = 0;
    while (n < GetLength() && inSet(s_[static_cast<std::size_t>(n)], chars)) ++n;
    return Left(n);
}

// Returns the next token and moves start behind the delimiter that ended it; runs of delimiters
// yield no empty tokens. For "a||b" split at "|", the calls return "a" with start 2, then "b" with
// start 5, then an empty string with start -1. Callers must test start for the end, not the token.
CString CString::Tokenize(LPCTSTR delimiters, int& start) const
{
    if (start < 0 || start >= GetLength()) {
        start = -1;
        return CString();
    }
    int begin = start;
    while (begin < GetLength() && inSet(s_[static_cast<std::size_t>(begin)], delimiters)) ++begin;
    if (begin >= GetLength()) {
        start = -1;
        return CString();
    }
    int end = begin;
    while (end < GetLength() && !inSet(s_[static_cast<std::size_t>(end)], delimiters)) ++end;
    // May point past the end after the last token; the check at the top of the next call turns
    // that into -1.
    start = end + 1;
    return Mid(begin, end - begin);
}

int CString::Find(TCHAR ch, int start) const
{
    if (start < 0 || start >= GetLength()) return -1;
    auto at = s_.find(ch, static_cast<std::size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(LPCTSTR sub, int start) const
{
    // Unlike the search for a character, start may equal the length here, since an empty sub is
    // found at that position.
    if (sub == nullptr || start < 0 || start > GetLength()) return -1;
    auto at = s_.find(sub, static_cast<std::size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(TCHAR ch) const
{
    auto at = s_.rfind(ch);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Replace(TCHAR from, TCHAR to)
{
    int count = 0;
    for (char& c : s_) {
        if (c == from) {
            c = to;
            ++count;
        }
    }
    return count;
}

int CString::Replace(LPCTSTR from, LPCTSTR to)
{
    // An empty search text would match at the same position over and over, and the loop below
    // would not end.
    if (from == nullptr || *from == '\0') return 0;
    const std::string what(from);
    const std::string with(to ? to : "");
    std::string out;
    int count = 0;
    std::size_t pos = 0;
    // The search goes on behind each match in the old text, so inserted text is not searched
    // again: replacing "aa" with "b" in "aaa" gives "ba" and a count of 1.
    for (std::size_t at; (at = s_.find(what, pos)) != std::string::npos; pos = at + what.size()) {
        out.append(s_, pos, at - pos).append(with);
        ++count;
    }
    if (count > 0) {
        out.append(s_, pos, std::string::npos);
        s_ = std::move(out);
    }
    return count;
}

int CString::Remove(TCHAR ch)
{
    auto before = s_.size();
    // std::remove only moves the kept characters forward; erase then drops the leftover tail,
    // whose size is the number removed.
    s_.erase(std::remove(s_.begin(), s_.end(), ch), s_.end());
    return static_cast<int>(before - s_.size());
}

int CString::Insert(int index, TCHAR ch)
{
    s_.insert(static_cast<std::size_t>(clampIndex(index, GetLength())), 1, ch);
    return GetLength();
}

int CString::Insert(int index, LPCTSTR text)
{
    if (text != nullptr) s_.insert(static_cast<std::size_t>(clampIndex(index, GetLength())), text);
    return GetLength();
}

int CString::Delete(int index, int count)
{
    index = clampIndex(index, GetLength());
    // Index is clamped first so that this bound is the number of characters left behind it.
    count = std::clamp(count, 0, GetLength() - index);
    s_.erase(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
    return GetLength();
}

// Trimming the right end first leaves fewer characters to shift when the left end is erased.
CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(TCHAR ch) { return TrimRight(ch).TrimLeft(ch); }
CString& CString::Trim(LPCTSTR chars) { return TrimRight(chars).TrimLeft(chars); }

CString& CString::TrimLeft()
{
    auto it = std::find_if_not(s_.begin(), s_.end(), isBlank);
    s_.erase(s_.begin(), it);
    return *this;
}

CString& CString::TrimLeft(TCHAR ch)
{
    auto it = std::find_if(s_.begin(), s_.end(), [ch](char c) { return c != ch; });
    s_.erase(s_.begin(), it);
    return *this;
}

CString& CString::TrimLeft(LPCTSTR chars)
{
    auto it = std::find_if(s_.begin(), s_.end(), [chars](char c) { return !inSet(c, chars); });
    s_.erase(s_.begin(), it);
    return *this;
}

CString& CString::TrimRight()
{
    while (!s_.empty() && isBlank(s_.back())) s_.pop_back();
    return *this;
}

CString& CString::TrimRight(TCHAR ch)
{
    while (!s_.empty() && s_.back() == ch) s_.pop_back();
    return *this;
}

CString& CString::TrimRight(LPCTSTR chars)
{
    while (!s_.empty() && inSet(s_.back(), chars)) s_.pop_back();
    return *this;
}

void CString::FormatV(LPCTSTR format, va_list args)
{
    // The result is built apart from s_, so arguments may point into this string's own text, and a
    // failed format leaves it unchanged.
    std::optional<std::string> text = ui::formatV(format, args);
    if (!text) AfxThrowInvalidArgException();
    s_ = std::move(*text);
}

void CString::Format(LPCTSTR format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

LPTSTR CString::GetBuffer(int minLength)
{
    // The added characters are zeros, which lets ReleaseBuffer with a negative length find where
    // the caller's text ends.
    if (minLength > GetLength()) s_.resize(static_cast<std::size_t>(minLength));
    return s_.data();
}

void CString::ReleaseBuffer(int newLength)
{
    if (newLength < 0) {
        // A negative length means the text runs to its first NUL; without one the whole length is
        // kept.
        auto zero = s_.find('\0');
        if (zero != std::string::npos) s_.resize(zero);
    } else {
        s_.resize(static_cast<std::size_t>(newLength));
    }
}

BOOL CString::LoadString(UINT id)
{
    return AfxLoadStringResource(id, *this);
}

CString operator+(const CString& a, const CString& b) { return CString(a.str() + b.str()); }
CString operator+(const CString& a, LPCTSTR b) { return CString(a.str() + (b ? b : "")); }
CString operator+(LPCTSTR a, const CString& b) { return CString((a ? a : "") + b.str()); }
CString operator+(const CString& a, TCHAR b) { return CString(a.str() + b); }
CString operator+(TCHAR a, const CString& b) { return CString(a + b.str()); }
