# The two front-door commands: `make run` and `make test`. Everything else is CMake.
.PHONY: deps build run test package bench clean

deps:
	scripts/install-deps

build: deps
	cmake --preset default
	cmake --build --preset default

run: build
	./build/default/src/kubrel

test: build
	ctest --preset default
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan
	scripts/run-fuzz

bench: deps
	scripts/bench

package: build
	cd build/default && cpack -G DEB

clean:
	rm -rf build
