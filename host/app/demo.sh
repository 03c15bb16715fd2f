#!/usr/bin/env bash
# The demo: zelhost with the protection module against the stand-in web services.
#
# With a display it opens the word processor signed in as the owner of the fixture's company
# (alice.owner), with a protected and an unprotected sample document. Without one (or with
# --tour) it runs the scripted tour: every road under host/app/demo/ (one script each) in each
# of its applications and in English and Chinese, roads in parallel offscreen (one after another
# on the display with --tour, which then leaves the host open). Each road's pictures go into a
# picture book per language (index.html and contact-sheet.png); it prints one line per road and
# exits non-zero when a road failed: a line of its script failed or a text is cut in its pictures.
#
# Usage: host/app/demo.sh BUILD_DIR [--tour] [--lang en_US|zh_CN] [--road NAME]... [--jobs N]
#                         [--skip NAME]... [--user ACCOUNT] [zelhost options]
# A road's NAME is its script's file name without .zs, with or without the number in front
# that orders the tour (01-protect.zs: 01-protect or protect).
# DEMO_ROOT names the folder it works in (default BUILD_DIR/demo-root). A run empties only the
# folders of its own roads and languages (DEMO_ROOT/LANG/ROAD); each language's book shows
# every road whose pictures are there, those of earlier runs included.
#
# A road script starts with lines the tour reads (the host ignores comments):
#   # road: TITLE                  what the road shows
#   # apps: zel vok ux pdf         the applications it runs in (default zel)
#   # install: KEY=VALUE           a value of the root's install.ini (e.g. product/versionID=2)
#   # setting: KEY=VALUE           a setting of the module (e.g. isAllowOpenV3dlg=false)
# The caption of a picture is the comment line just above its `screenshot` line.
set -euo pipefail

if [[ $# -lt 1 || ! -d $1 ]]; then
    echo "usage: $0 BUILD_DIR [--tour] [--lang LANGUAGE] [--road NAME]... [--skip NAME]... [--jobs N] [zelhost options]" >&2
    exit 2
fi
BUILD=$(cd "$1" && pwd)
shift
HERE=$(cd "$(dirname "$0")" && pwd)
ROADS_DIR=$HERE/demo
ZELHOST=$BUILD/bin/zelhost
SERVICES=$BUILD/bin/zelservices
BOOK=$BUILD/bin/zelpicturebook
for program in "$ZELHOST" "$SERVICES" "$BOOK"; do
    if [[ ! -x $program ]]; then
        echo "demo: $program is not built; run ./run build first" >&2
        exit 1
    fi
done

tour=0
langs=(en_US zh_CN)
roads=()
skips=()
jobs=$(nproc)
((jobs > 8)) && jobs=8
host_options=()
# The account the display mode signs in.
user=alice.owner
while (($#)); do
    case $1 in
        --tour) tour=1 ;;
        --lang) langs=("$2"); shift ;;
        --road) roads+=("$2"); shift ;;
        --skip) skips+=("$2"); shift ;;
        --jobs) jobs=$2; shift ;;
        --user) user=$2; shift ;;
        *) host_options+=("$1") ;;
    esac
    shift
done
if ((${#roads[@]} == 0)); then
    for script in "$ROADS_DIR"/*.zs; do
        roads+=("$(basename "$script" .zs)")
    done
fi
# A road is named by its script's file name, with or without the number that orders the tour.
resolve_road() {
    local road=$1 found
    if [[ -f $ROADS_DIR/$road.zs ]]; then
        echo "$road"
        return
    fi
    found=$(cd "$ROADS_DIR" && ls -- [0-9]*-"$road".zs 2>/dev/null | head -n 1)
    [[ -n $found ]] || { echo "demo: no road $road in $ROADS_DIR" >&2; return 1; }
    echo "${found%.zs}"
}
resolved=()
for road in "${roads[@]}"; do
    resolved+=("$(resolve_road "$road")") || exit 2
done
roads=("${resolved[@]}")
if ((${#skips[@]})); then
    skipped=()
    for road in "${skips[@]}"; do
        skipped+=("$(resolve_road "$road")") || exit 2
    done
    kept=()
    for road in "${roads[@]}"; do
        [[ " ${skipped[*]} " == *" $road "* ]] || kept+=("$road")
    done
    roads=("${kept[@]}")
fi

ROOT=${DEMO_ROOT:-$BUILD/demo-root}
mkdir -p "$ROOT"
ROOT=$(cd "$ROOT" && pwd)
# Only the roads and languages of this run start afresh; the other pictures stay in the book.
for lang in "${langs[@]}"; do
    for road in "${roads[@]}"; do
        rm -rf -- "${ROOT:?}/$lang/$road"
    done
done
# What the display mode keeps beside the books (its services' state, samples) starts afresh.
find "$ROOT" -mindepth 1 -maxdepth 1 ! -name en_US ! -name zh_CN -exec rm -rf -- {} +
if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
    export XDG_RUNTIME_DIR=$ROOT/runtime
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
fi

# A road's header value: header SCRIPT KEY prints the values of "# KEY: VALUE" lines.
header() {
    sed -n "s/^# $2: *//p" "$1"
}

# Starts stand-in services for the host root DIR (its deployment.ini names them); sets
# SERVICES_PID and SERVICES_URL.
start_services() {
    local dir=$1
    "$SERVICES" --port 0 --deployment "$dir/deployment.ini" --write-deployment "$dir/deployment.ini" \
        --state "$dir/services-state.json" > "$dir/services.out" 2> "$dir/services.err" &
    SERVICES_PID=$!
    SERVICES_URL=
    # Up to 30 s: a sanitizer build starts slowly under load.
    for _ in $(seq 300); do
        SERVICES_URL=$(head -n 1 "$dir/services.out" 2>/dev/null || true)
        [[ -n $SERVICES_URL ]] && return 0
        kill -0 "$SERVICES_PID" 2>/dev/null || break
        sleep 0.1
    done
    echo "zelservices did not start: $(head -c 500 "$dir/services.err")" >&2
    return 1
}

stop_services() {
    kill -TERM "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# Writes a road's install values and module settings into the host root DIR.
prepare_root() {
    local script=$1 dir=$2 entry
    local install=() settings=()
    while IFS= read -r entry; do install+=("$entry"); done < <(header "$script" install)
    while IFS= read -r entry; do settings+=("$entry"); done < <(header "$script" setting)
    if ((${#install[@]})); then
        for entry in "${install[@]}"; do
            # KEY=VALUE with KEY GROUP/NAME, as the host reads install.ini.
            printf '[%s]\n%s\n' "${entry%%/*}" "${entry#*/}"
        done > "$dir/install.ini"
    fi
    if ((${#settings[@]})); then
        mkdir -p "$dir/registry"
        {
            echo "[software]"
            for entry in "${settings[@]}"; do
                echo "lumivard\\office\\6.0\\plugins\\corvane\\$entry"
            done
        } > "$dir/registry/HKEY_CURRENT_USER.ini"
    fi
}

# Runs one road in one application and language, offscreen unless VISIBLE is 1; its outcome
# goes to DIR/result (the exit code) and DIR/zelhost.err.
run_road() {
    local road=$1 app=$2 lang=$3 visible=$4
    local script=$ROADS_DIR/$road.zs dir=$ROOT/$lang/$road/$app code=0
    mkdir -p "$dir"
    prepare_root "$script" "$dir"
    if ! start_services "$dir" 2> "$dir/zelhost.err"; then
        echo 1 > "$dir/result"
        return
    fi
    local platform=(env QT_QPA_PLATFORM=offscreen)
    ((visible)) && platform=(env)
    (cd "$dir" && timeout 170 "${platform[@]}" "$ZELHOST" --app "$app" --root "$dir" --lang "$lang" \
        --services "$SERVICES_URL" --script "$script" --text-fit-report "$dir/text-fit.txt" \
        > "$dir/zelhost.out" 2>> "$dir/zelhost.err") || code=$?
    stop_services "$SERVICES_PID"
    echo "$code" > "$dir/result"
}

# The pictures of one run, in script order: "CAPTION<TAB>FILE" lines.
pictures() {
    awk '/^[[:space:]]*#/ { sub(/^[[:space:]]*#[[:space:]]*/, ""); caption = $0; next }
         /^[[:space:]]*screenshot[[:space:]]/ { print (caption == "" ? $2 : caption) "\t" $2; caption = ""; next }
         NF { caption = "" }' "$1"
}

# The text-fit result of a picture in a run's report: "fits (N windows)" or the cut texts.
fit_result() {
    local report=$1 picture=$2 cut
    [[ -f $report ]] || { echo "not checked"; return; }
    cut=$(grep -F "cut $picture " "$report" | sed "s|^cut $picture ||" | paste -sd ';' - || true)
    if [[ -n $cut ]]; then
        echo "cut: $cut"
    else
        grep -F "checked $picture:" "$report" | tail -n 1 | sed "s|^checked $picture: \(.*\)|fits (\1)|" ||
            echo "not checked"
    fi
}

# Tells about every road of this run in a language and writes its picture book, which also
# keeps the pictures of roads run earlier; returns 1 when a road of this run failed.
report_language() {
    local lang=$1 failed=0 road app dir title apps status shots cuts caption file picture script
    local list=$ROOT/$lang/pictures.tsv
    : > "$list"
    for script in "$ROADS_DIR"/*.zs; do
        road=$(basename "$script" .zs)
        [[ -d $ROOT/$lang/$road ]] || continue
        local ran=0
        [[ " ${roads[*]} " == *" $road "* ]] && ran=1
        title=$(header "$script" road | head -n 1)
        read -r -a apps <<< "$(header "$script" apps | head -n 1)"
        ((${#apps[@]})) || apps=(zel)
        status=ok
        shots=0
        local reasons=()
        for app in "${apps[@]}"; do
            dir=$ROOT/$lang/$road/$app
            while IFS=$'\t' read -r caption file; do
                picture=$dir/$file
                [[ -f $picture ]] || continue
                printf '%s\t%s\t%s\t%s\t%s\n' "${title:-$road}" "$app" "$caption" "$picture" \
                    "$(fit_result "$dir/text-fit.txt" "$(basename "$file")")" >> "$list"
                shots=$((shots + 1))
            done < <(pictures "$script")
            if [[ $(cat "$dir/result" 2>/dev/null || echo 1) != 0 ]]; then
                status=failed
                reasons+=("$app: $(grep -m 1 -E "^($script|command line)|zelservices|error" "$dir/zelhost.err" ||
                    tail -n 1 "$dir/zelhost.err" || echo "no result")")
            fi
            cuts=$(grep -c '^cut ' "$dir/text-fit.txt" 2>/dev/null || true)
            if ((${cuts:-0} > 0)); then
                status=failed
                reasons+=("$app: $cuts texts cut: $(grep -m 1 '^cut ' "$dir/text-fit.txt")")
            fi
        done
        ((ran)) || continue
        printf '%-6s %-6s %-24s %-15s %3d screenshots  %s\n' "$lang" "$status" "$road" "$(IFS=,; echo "${apps[*]}")" \
            "$shots" "${title:-}"
        if [[ $status != ok ]]; then
            failed=1
            printf '         %s\n' "${reasons[@]}"
        fi
    done
    "$BOOK" "$list" "$ROOT/$lang" "Corvane demo tour ($lang)" || failed=1
    return $failed
}

# Every run of the tour: "ROAD APP LANG" lines.
runs() {
    local lang road app
    for lang in "${langs[@]}"; do
        for road in "${roads[@]}"; do
            local apps
            read -r -a apps <<< "$(header "$ROADS_DIR/$road.zs" apps | head -n 1)"
            ((${#apps[@]})) || apps=(zel)
            for app in "${apps[@]}"; do
                echo "$road $app $lang"
            done
        done
    done
}

run_tour() {
    local visible=$1 start=$SECONDS road app lang running=0 status=0
    echo "The tour: ${#roads[@]} roads in ${langs[*]}, $( ((visible)) && echo "one after another" || echo "$jobs at a time offscreen")."
    while read -r road app lang; do
        if ((visible)); then
            run_road "$road" "$app" "$lang" 1
            continue
        fi
        if ((running >= jobs)); then
            wait -n || true
            running=$((running - 1))
        fi
        run_road "$road" "$app" "$lang" 0 &
        running=$((running + 1))
    done < <(runs)
    wait || true
    for lang in "${langs[@]}"; do
        report_language "$lang" || status=1
    done
    for lang in "${langs[@]}"; do
        echo "Picture book ($lang): $ROOT/$lang/index.html"
    done
    echo "The tour took $((SECONDS - start)) s."
    ((status == 0)) && echo "Every road ok." || echo "Some roads failed (above)."
    return $status
}

# The sample documents of the display mode, made by zelhost itself so they are always in the
# host's current format: sample.zdoc open, sample-protected.zdoc protected by alice.owner.
make_samples() {
    QT_QPA_PLATFORM=offscreen "$ZELHOST" --app zel --root "$ROOT" --services "$SERVICES_URL" \
        --script "$HERE/demo/samples/samples.zs" > "$ROOT/samples.out" 2>&1 ||
        { echo "demo: the sample documents could not be made:" >&2; cat "$ROOT/samples.out" >&2; return 1; }
}

show_host() {
    start_services "$ROOT" || exit 1
    trap 'stop_services $SERVICES_PID' EXIT
    echo "Stand-in web services at $SERVICES_URL"
    (cd "$ROOT" && make_samples)
    echo "Opening the word processor as $user with $ROOT/sample.zdoc and $ROOT/sample-protected.zdoc"
    (cd "$ROOT" && "$ZELHOST" --app zel --root "$ROOT" --services "$SERVICES_URL" --user "$user" \
        "${host_options[@]}" sample.zdoc sample-protected.zdoc)
}

if [[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]]; then
    status=0
    if ((tour)); then
        run_tour 1 || status=$?
    fi
    show_host || status=$?
    exit $status
fi

echo "No display: running the scripted tour offscreen."
run_tour 0
