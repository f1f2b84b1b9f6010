// The game probe on the page: Module.ironmeadowProbe.game() tells which screen is up and where
// its objects lie, frameTimes() what the last frames cost. For tests and for a curious person at
// the browser's console.
Module['ironmeadowProbe'] = {
  game: function() { return JSON.parse(UTF8ToString(_ironmeadowDescribeGame())); },
  frameTimes: function() { return JSON.parse(UTF8ToString(_ironmeadowDescribeFrameTimes())); },
  clearFrameTimes: function() { _ironmeadowClearFrameTimes(); },
};
