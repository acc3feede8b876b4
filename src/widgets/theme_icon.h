#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>

// The icon of the current icon theme with a standard name: what QIcon::fromTheme gives, at every
// size, mode and device pixel ratio.
//
// When the theme lives in a registered resource file (the bundled Breeze, see useBundledIconTheme),
// Qt's own lookup checks the file of every size the theme has, and each check reads the file's
// first bytes: the kernel then maps the pages around each of them, some 12 MiB of the theme file
// for Velinor's few dozen icons. Here the sizes an icon exists in are found in the folder listings
// of the resource tree instead, and a file is read only when its size is drawn. Anything else (a
// theme on disk, a name the theme lacks or has as a bitmap) is left to QIcon::fromTheme.
QIcon themeIcon(const QString &name);

// The icon of the first of `names` the theme has (say a file type's own icon, then its generic one).
QIcon themeIcon(const QStringList &names);
