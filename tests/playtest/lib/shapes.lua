-- The play-tests that go through the story at several window shapes.

--- Tells how many `what` a run watched at each shape `{width, height}` of `shapes`, counted in `counts` by the shape's
--- name "WIDTHxHEIGHT", and expects some at each: a shape where none were watched was not checked at all.
function ExpectWatchedAtEachShape(shapes, counts, what)
    for _, shape in ipairs(shapes) do
        local name = shape[1] .. "x" .. shape[2]
        Print(string.format("%s: %d %s", name, counts[name] or 0, what))
        Expect((counts[name] or 0) > 0, name .. ": " .. what)
    end
end
