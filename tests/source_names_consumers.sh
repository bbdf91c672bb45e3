#!/bin/bash
# The names glyphconv puts into program source, against the programs that read it:
# every output glyphconv writes must build in Free Pascal and nasm, and every one it
# refuses must be refused on one line with exit status 2. A unit named after a
# reserved word and two pointers whose names differ only in case are the cases those
# languages reject.
set -euo pipefail
glyphconv=${1:?usage: source_names_consumers.sh GLYPHCONV}
gallery=${2:?usage: source_names_consumers.sh GLYPHCONV GALLERY}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}
for tool in fpc nasm; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (make test installs it)"
done

# Either glyphconv refuses on one line with status 2, or the consumer builds its file.
# expect is "refused" or "built".
written_or_refused() {
    local expect=$1 build=$2
    shift 2
    local status=0
    "$glyphconv" "$@" 2>"$work/err" || status=$?
    if [ "$status" = 0 ]; then
        [ "$expect" = built ] || fail "glyphconv $* wrote a file its consumer should refuse"
        (cd "$work" && eval "$build") >"$work/log" 2>&1 ||
            fail "glyphconv $* wrote a file that does not build: $(tail -n 5 "$work/log")"
    else
        [ "$status" = 2 ] || fail "glyphconv $* exited $status: $(cat "$work/err")"
        [ "$(wc -l <"$work/err")" = 1 ] || fail "glyphconv $* refused in more than one line"
        [ "$expect" = refused ] || fail "glyphconv $* refused a good name: $(cat "$work/err")"
    fi
}

# A unit named by a reserved word cannot be compiled; any other name can.
pascal=0
for word in set begin type unit program end array record string object class \
    arrow hand pointers sets unity; do
    case $word in arrow | hand | pointers | sets | unity) expect=built ;; *) expect=refused ;; esac
    written_or_refused "$expect" "fpc -vew $word.pas" "$gallery/ARROW.BIN" "$work/$word.pas"
    written_or_refused "$expect" "fpc -vew $word.pas" "$gallery/ARROW.BIN" "$gallery/HAND.BIN" \
        "$work/$word.pas"
    pascal=$((pascal + 1))
done

# Two pointers named alike but for case: one name to Pascal and to nasm's constants.
mkdir "$work/a" "$work/b"
cp "$gallery/ARROW.BIN" "$work/a/ARROW.BIN"
cp "$gallery/HAND.BIN" "$work/b/arrow.bin"
cp "$gallery/HAND.BIN" "$work/b/HAND.BIN"
for pair in "a/ARROW.BIN b/arrow.bin refused" "a/ARROW.BIN b/HAND.BIN built"; do
    read -r first second expect <<<"$pair"
    written_or_refused "$expect" "fpc -vew ptrs.pas" "$work/$first" "$work/$second" "$work/ptrs.pas"
    written_or_refused "$expect" "nasm -f bin -o ptrs.o ptrs.asm" "$work/$first" "$work/$second" \
        "$work/ptrs.asm"
    # FreeBASIC and QB64 ignore case too; no compiler of theirs is packaged, so the
    # refusal alone is checked.
    if [ "$expect" = refused ]; then
        for output in ptrs.bi ptrs.qb64; do
            written_or_refused refused true "$work/$first" "$work/$second" "$work/$output"
        done
    fi
done
# A file's name reaches the source only as a comment: a path that closes a C or Pascal
# comment, or holds a line end, adds no code. Each output from a hostile path must
# build to the same code as from a plain one.
plain="$work/plain/dir"
hostile="$work/evil*/ int injected = 1; "$'\n'"db 0x55"$'\n'"} var injected: integer; { /*"
mkdir -p "$plain" "$hostile"
cp "$gallery/ARROW.BIN" "$plain/ARROW.BIN"
cp "$gallery/ARROW.BIN" "$hostile/ARROW.BIN"
mkdir "$work/from_plain" "$work/from_hostile"
for output in ptr.c ptr.asm ptr.pas ptr.bi ptr.bas; do
    case $output in
        ptr.c) formats="sdl allegro4 amiga" ;;
        ptr.bas) formats="qb64 gwbasic" ;;
        *) formats=default ;;
    esac
    for format in $formats; do
        to=()
        [ "$format" = default ] || to=(--to "$format")
        "$glyphconv" "${to[@]}" "$plain/ARROW.BIN" "$work/from_plain/$output" 2>/dev/null
        "$glyphconv" "${to[@]}" "$hostile/ARROW.BIN" "$work/from_hostile/$output" 2>/dev/null
        for side in from_plain from_hostile; do
            (
                cd "$work/$side"
                case $output in
                    ptr.c) gcc -fpreprocessed -E -P ptr.c >code ;;
                    ptr.asm) nasm -f bin -o code ptr.asm ;;
                    ptr.pas) fpc -vew ptr.pas >fpc.log && nm ptr.o | awk '{print $NF}' >code ;;
                    *) grep -cv "^ *'\|^[0-9]* REM" "$output" >code || true ;;
                esac
            ) || fail "$format from a hostile path does not build: $(tail -n 5 "$work/$side/fpc.log" 2>/dev/null)"
        done
        cmp -s "$work/from_plain/code" "$work/from_hostile/code" ||
            fail "$format from the path $hostile/ARROW.BIN builds to other code than from a plain one"
    done
done
# --show names the file as the messages do: an escape sequence is shown, never obeyed.
escape="$work/"$'\e]2;retitled\a'".BIN"
cp "$gallery/ARROW.BIN" "$escape"
"$glyphconv" --show "$escape" | grep -q $'\e' && fail "--show printed a name's escape sequence raw"

echo "source names: $pascal Pascal unit names and 2 pairs of pointers built or refused as fpc and nasm take them; a hostile path adds no code to 8 outputs"
