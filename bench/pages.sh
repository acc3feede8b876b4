# The pages the desktop benchmarks open, shared by bench_desktop.sh and bench_against_geany.sh.
# Source it, then: page MB > file.html; html_line > file.html; css_line > file.css.

# Czech HTML in windows-1250 with CRLF breaks, about MB megabytes of short lines.
page() {
  perl -e 'my $czech = "P\xf8\xedli\x9a \x9elu\x9do\xe8k\xfd k\xf9\xf2 \xfap\xecl \xef\xe1belsk\xe9 \xf3dy";
           print "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<html>\r\n<body>\r\n";
           my ($size, $row) = (0, 0);
           while ($size < $ARGV[0] * 1000000) {
             my $line = "  <p class=\"r" . ($row % 97) . "\">$czech &amp; $row</p>\r\n";
             print $line; $size += length $line; $row++;
           }
           print "</body>\r\n</html>\r\n";' "$1"
}

# One megabyte of page text on a single line: Czech sentences with links, windows-1250, CRLF.
html_line() {
  perl -e 'my $czech = "P\xf8\xedli\x9a \x9elu\x9do\xe8k\xfd k\xf9\xf2 \xfap\xecl \xef\xe1belsk\xe9 \xf3dy";
           print "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<html>\r\n<body>\r\n<p>";
           for (my ($size, $n) = (0, 0); $size < 1000000; $n++) {
             my $piece = "$czech, <a href=\"stranka$n.html\">odkaz \xe8\xedslo $n</a>. ";
             print $piece; $size += length $piece;
           }
           print "</p>\r\n</body>\r\n</html>\r\n";'
}

# One megabyte of minified CSS on a line.
css_line() {
  perl -e 'my $s = ""; for (my $r = 0; length $s < 1000000; $r++) {
             $s .= ".r$r\{color:#" . sprintf("%06X", $r % 0xFFFFFF) . ";margin:0 " . ($r % 17) . "px}" }
           print "$s\n";'
}
