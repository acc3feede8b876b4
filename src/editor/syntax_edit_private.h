#pragma once

// What the files SyntaxEdit is written in (syntax_edit*.cpp) share; no other code includes it.

// The gutter: line numbers (or a narrow strip) in one margin, bookmarks 0 to 9 in another.
constexpr int kLineNumberMargin = 0;
constexpr int kBookmarkMargin = 1;
constexpr int kBookmarkCount = 10;
constexpr int kBookmarkMask = (1 << kBookmarkCount) - 1;

// A page check's marks share the bookmarks' margin (markers 0 to 9 are the bookmarks).
constexpr int kCheckMarker = 11;
constexpr int kMarginMarkMask = kBookmarkMask | (1 << kCheckMarker);
// Matching tags: their marks, and the margin elements fold in.
constexpr int kTagIndicator = 10;
constexpr int kFoldMargin = 2;
