// The game probe on the page: Module.ironmeadowProbe.game() tells which screen is up and where
// its objects lie, frameTimes() what the last frames cost. For tests and for a curious person at
// the browser's console.
Module['ironmeadowProbe'] = {
  game: function() { return JSON.parse(UTF8ToString(_ironmeadowDescribeGame())); },
  frameTimes: function() { return JSON.parse(UTF8ToString(_ironmeadowDescribeFrameTimes())); },
  clearFrameTimes: function() { _ironmeadowClearFrameTimes(); },
  // A GET through the game's HTTP client; resolves with {succeeded, status, body, error}.
  httpGet: function(url, limits) {
    var text = allocateUTF8(url);
    var id = _ironmeadowProbeHttpGet(text, limits.connect, limits.total, limits.maxBytes);
    _free(text);
    return new Promise(function(resolve) {
      var poll = function() {
        var result = UTF8ToString(_ironmeadowProbeHttpResult(id));
        if (result) resolve(JSON.parse(result)); else setTimeout(poll, 20);
      };
      poll();
    });
  },
};
