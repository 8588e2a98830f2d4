-- Every line of the shipped story, as `CheckEveryLineOfTheStory` looks at it, at 4:3 and at 1366x768, a little
-- wider than 16:9.
-- long

CheckEveryLineOfTheStory {{1024, 768}, {1366, 768}}
