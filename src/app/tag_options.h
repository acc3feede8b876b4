#pragma once

// The two options of matching tags, both off unless the user turns them on: typing then stays
// exactly as it is without them. Kept in setup/znacky.ini (ProgramFile::TagOptionsFile), not in
// setup.ini.
struct TagOptions
{
    bool closeTags = false;    // ">" of a start tag puts its end tag after the caret
    bool foldElements = false; // elements fold in a margin of their own

    bool operator==(const TagOptions &other) const
    {
        return closeTags == other.closeTags && foldElements == other.foldElements;
    }
};

// A missing or unreadable file reads as both off.
TagOptions readTagOptions();
// Raises VelinorError ("Unable to write to %s") when the file cannot be written.
void writeTagOptions(const TagOptions &options);
