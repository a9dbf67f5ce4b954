//# allFunctionsCalledOnLoad
// (Put in front of the module's glue, earth_web.js.) Chromium compiles every
// function of a file that starts with the comment above while the file
// streams in, off the page's thread: the glue is called all through the
// page's start-up, and compiled one function at a time on first call there.
