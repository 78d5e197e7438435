/* The shared run-time libraries are made of the objects of the static
   libraries named in CMakeLists.txt; this file gives each its own source. */
