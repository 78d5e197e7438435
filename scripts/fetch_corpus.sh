#!/usr/bin/env bash
# Fetches a corpus of Fortran sources written by others from Debian's source
# packages and unpacks it once into a cache; prints the corpus folder.
#
#   bash scripts/fetch_corpus.sh gfortran-tests   # gcc-12's gfortran.dg run tests
#   bash scripts/fetch_corpus.sh lapack           # LAPACK 3.11 (SRC, TESTING, BLAS ...)
#   bash scripts/fetch_corpus.sh numerical        # MINPACK, L-BFGS-B, OpenBLAS's tests, with LAPACK beside it (lapack/)
#   bash scripts/fetch_corpus.sh apps             # MUMPS (its examples), with LAPACK beside it (lapack/)
#   bash scripts/fetch_corpus.sh mpi              # MPI programs: Open MPI's examples, MPICH's Fortran tests
#
# The cache is $HPF_CORPUS_CACHE, else $XDG_CACHE_HOME/hpf-corpus, else
# ~/.cache/hpf-corpus. Nothing outside it is changed (apt runs on lists of its
# own). Exits 1 when the sources cannot be had.
set -euo pipefail
name=${1:?usage: fetch_corpus.sh gfortran-tests|lapack|numerical|apps|mpi}
cache=${HPF_CORPUS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/hpf-corpus}
case "$name" in
  gfortran-tests) pkg=gcc-12; dest=$cache/gfortran-tests ;;
  lapack) pkg=lapack; dest=$cache/lapack ;;
  # the packages of the numerical corpus, one folder each
  numerical) pkg="minpack lbfgsb openblas"; dest=$cache/numerical ;;
  # application codes of others: their example programs
  apps) pkg=mumps; dest=$cache/apps ;;
  # Fortran programs that call MPI: Open MPI's examples, MPICH's test suite
  mpi) pkg="openmpi mpich"; dest=$cache/mpi ;;
  *) echo "fetch_corpus: unknown corpus $name" >&2; exit 1 ;;
esac
# .complete names the packages unpacked (empty: the one package); a longer
# list fetches again
if [ -f "$dest/.complete" ]; then
  have=$(cat "$dest/.complete")
  if [ "$have" = "$pkg" ] || { [ -z "$have" ] && [ "$pkg" = "${pkg%% *}" ]; }; then echo "$dest"; exit 0; fi
fi
if [ "$name" = numerical ] || [ "$name" = apps ]; then
  # their LAPACK routines come from the lapack corpus
  lapack=$(bash "$0" lapack | tail -n 1)
fi

mkdir -p "$cache"
apt_dir=$cache/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/parts" "$apt_dir/dl"
cat > "$apt_dir/parts/src.sources" <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
apt_opts=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt_dir/parts"
          -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache"
          -o APT::Sandbox::User=root -qq)
if ! ls "$apt_dir"/lists/*Sources* >/dev/null 2>&1; then
  apt-get "${apt_opts[@]}" update >&2 || { echo "fetch_corpus: cannot read the source package lists" >&2; exit 1; }
fi
for p in $pkg; do
  (cd "$apt_dir/dl" && apt-get "${apt_opts[@]}" source --download-only "$p" >&2) ||
    { echo "fetch_corpus: cannot download the source of $p" >&2; exit 1; }
done

tmp=$(mktemp -d "$cache/unpack.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
case "$name" in
  gfortran-tests)
    orig=$(ls "$apt_dir"/dl/gcc-12_*.orig.tar.gz | head -n 1)
    inner=$(tar tzf "$orig" | grep -E '/gcc-[0-9.]+-dfsg\.tar\.xz$' | head -n 1)
    tar xzf "$orig" "$inner" -O | xz -dc | tar x -C "$tmp" --wildcards '*/gcc/testsuite/gfortran.dg/*'
    src=$(find "$tmp" -type d -name gfortran.dg | head -n 1) ;;
  lapack)
    orig=$(ls "$apt_dir"/dl/lapack_*.orig.tar.gz | head -n 1)
    tar xzf "$orig" -C "$tmp"
    src=$(find "$tmp" -mindepth 1 -maxdepth 1 -type d | head -n 1) ;;
  numerical)
    orig=$(ls "$apt_dir"/dl/minpack_*.orig.tar.gz | head -n 1)
    mkdir "$tmp/numerical"
    tar xzf "$orig" -C "$tmp"
    mv "$(find "$tmp" -mindepth 1 -maxdepth 1 -type d -name 'minpack*' | head -n 1)" "$tmp/numerical/minpack"
    # L-BFGS-B with Debian's patches (LINPACK's routines replaced by
    # LAPACK's, the times no longer printed)
    tar xzf "$(ls "$apt_dir"/dl/lbfgsb_*.orig.tar.gz | head -n 1)" -C "$tmp/numerical"
    mv "$tmp/numerical/"Lbfgsb* "$tmp/numerical/lbfgsb"
    tar xJf "$(ls "$apt_dir"/dl/lbfgsb_*.debian.tar.xz | head -n 1)" -C "$tmp/numerical/lbfgsb"
    while read -r p; do
      case "$p" in ''|'#'*) continue ;; esac
      patch -s -p1 -d "$tmp/numerical/lbfgsb" < "$tmp/numerical/lbfgsb/debian/patches/$p" ||
        { echo "fetch_corpus: patch $p of lbfgsb does not apply" >&2; exit 1; }
    done < "$tmp/numerical/lbfgsb/debian/patches/series"
    # OpenBLAS: its BLAS test drivers only
    mkdir "$tmp/ob"
    tar xJf "$(ls "$apt_dir"/dl/openblas_*.orig.tar.xz | head -n 1)" -C "$tmp/ob" --wildcards '*/test/*'
    mv "$(find "$tmp/ob" -mindepth 2 -maxdepth 2 -type d -name test | head -n 1)" "$tmp/numerical/openblas-test"
    ln -s "$lapack" "$tmp/numerical/lapack"
    src=$tmp/numerical ;;
  apps)
    mkdir "$tmp/apps"
    tar xzf "$(ls "$apt_dir"/dl/mumps_*.orig.tar.gz | head -n 1)" -C "$tmp/apps"
    mv "$(find "$tmp/apps" -mindepth 1 -maxdepth 1 -type d -name 'MUMPS*' | head -n 1)" "$tmp/apps/mumps"
    ln -s "$lapack" "$tmp/apps/lapack"
    src=$tmp/apps ;;
  mpi)
    mkdir "$tmp/mpi"
    tar xJf "$(ls "$apt_dir"/dl/openmpi_*.orig.tar.xz | head -n 1)" -C "$tmp" --wildcards '*/examples/*'
    mv "$(find "$tmp" -mindepth 2 -maxdepth 2 -type d -name examples | head -n 1)" "$tmp/mpi/openmpi-examples"
    tar xJf "$(ls "$apt_dir"/dl/mpich_*.orig.tar.xz | head -n 1)" -C "$tmp" \
      --wildcards '*/test/mpi/f77/*' '*/test/mpi/f90/*' '*/test/mpi/util/mtest_f*'
    mv "$(find "$tmp" -mindepth 3 -maxdepth 3 -type d -path '*/test/mpi' | head -n 1)" "$tmp/mpi/mpich-test"
    src=$tmp/mpi ;;
esac
# the plain libraries built from the lapack corpus stay valid: keep them
{ [ "$name" = numerical ] || [ "$name" = apps ]; } && mv "$dest"/plainlib-*.a "$src"/ 2>/dev/null || true
rm -rf "$dest"
mv "$src" "$dest"
rm -f "$apt_dir"/dl/*
echo "$pkg" > "$dest/.complete"
echo "$dest"
