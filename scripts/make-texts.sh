#!/usr/bin/env bash
# Turns the UTF-8 sources in resources/content/ into the Windows-1251 files in resources/custom/
# that the build compiles into the program. The results are committed; run this after editing a source.
# An optional argument names another output folder (the tests use it to see that the committed
# files are up to date).
#
#   pages/*.htm, templates/*   one output file each, same name
#   page-style.css             the shared look of the section pages, put in place of the line
#                              "<!-- page-style -->" of a source
#
# Every output has CR LF line ends and no line break after its last line: whoever writes a text
# out (a page into cur.htm, the letter into email.txt) adds exactly one.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
src="$root/resources/content"
out="${1:-$root/resources/custom}"
for tool in iconv perl; do
  command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
done
mkdir -p "$out"

for file in "$src"/pages/* "$src"/templates/*; do
  name="$(basename "$file")"
  perl -e '
    use strict;
    my ($style_file, $page_file) = @ARGV;
    local $/;
    open(my $s, "<:raw", $style_file) or die "$style_file: $!";
    my $style = <$s>;
    open(my $p, "<:raw", $page_file) or die "$page_file: $!";
    my $text = <$p>;
    $style =~ s/\s+\z//;
    $text =~ s{^[ \t]*<!-- page-style -->[ \t]*$}{<style type="text/css">\n$style\n</style>}m;
    $text =~ s/\r?\n/\r\n/g;
    $text =~ s/(?:\r\n)+\z//;
    binmode STDOUT;
    print $text;
  ' "$src/page-style.css" "$file" | iconv -f UTF-8 -t CP1251 > "$out/$name.tmp"
  mv "$out/$name.tmp" "$out/$name"
done

echo "Texts written to $out"
