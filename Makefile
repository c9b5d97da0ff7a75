# The two front-door commands: `make run` and `make test`. Everything else is CMake.
.PHONY: deps deps-package deps-test build run test test-fresh package bench clean

deps:
	scripts/install-deps

deps-package:
	scripts/install-deps --package

deps-test:
	scripts/install-deps --test

# A player's build: the game only, and none of the test tools.
build: deps
	cmake --preset default
	cmake --build --preset default --target kubrel

run: build
	./build/default/src/kubrel

# Every test tool must be there: a missing one stops configuration instead of a part of the suite.
test: deps-test
	cmake --preset default -DKUBREL_TESTS=ON
	cmake --build --preset default
	ctest --preset default
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan
	scripts/run-fuzz

# `make test` in a brand-new minimal Debian system, as CI runs it: RELEASE=bookworm, trixie or forky.
RELEASE ?= trixie
test-fresh:
	scripts/in-fresh-debian $(RELEASE) make test

# The .deb as Debian's own tools make it from the source package (debian/), its check included,
# in build/package/: built from a copy of the tree without its build folders and history, as
# dpkg-buildpackage puts what it makes beside the tree it builds.
package: deps-package
	rm -rf build/package
	mkdir -p build/package/kubrel
	tar -c --exclude=./build --exclude=./.git --exclude='./obj-*' . | tar -x -C build/package/kubrel
	cd build/package/kubrel && dpkg-buildpackage -us -uc -b -Jauto

bench: deps-test
	scripts/bench

clean:
	rm -rf build
